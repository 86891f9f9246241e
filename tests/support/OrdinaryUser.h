// Files are opened as by a player without an administrator's rights while it lasts, so that a file's or a folder's
// permissions bind also a test that is run by one. For the calling thread only.
#pragma once

#include <sys/fsuid.h>

#include <QtGlobal>

class TOrdinaryUser {
public:
    TOrdinaryUser() : previousGroup_(setfsgid(Nobody)), previousUser_(setfsuid(Nobody)) {}
    ~TOrdinaryUser() {
        setfsuid(previousUser_);
        setfsgid(previousGroup_);
    }
    Q_DISABLE_COPY_MOVE(TOrdinaryUser)

private:
    static constexpr int Nobody = 65534;
    int previousGroup_;
    int previousUser_;
};
