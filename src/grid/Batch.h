// Holds a pair of Begin and End calls open for as long as it lives.
#pragma once

#include <exception>

#include <QtGlobal>

namespace grid {

template <class Owner, void (Owner::*Begin)(), void (Owner::*End)()>
class [[nodiscard]] TBatch {
public:
    explicit TBatch(Owner& owner) : owner_(owner) { (owner_.*Begin)(); }
    Q_DISABLE_COPY_MOVE(TBatch)

    // The end of a batch does the work that was put off, which may fail like any other.
    ~TBatch() noexcept(false) {
        try {
            (owner_.*End)();
        } catch (...) {
            // A failure that is already on its way is the one to report.
            if (std::uncaught_exceptions() == exceptions_)
                throw;
        }
    }

private:
    Owner& owner_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace grid
