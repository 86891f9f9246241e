#include "board/BoardPictures.h"

#include <QString>

#include "platform/ui/ImageList.h"

namespace {

// In the order of TPieceStyle and of TBoardImage.
constexpr const char* StyleFolders[] = {"side", "top", "classic"};
constexpr const char* ImageNames[] = {"white-man",  "white-king",   "black-man",
                                      "black-king", "light-square", "dark-square"};

}  // namespace

TImageList* CreateBoardImages(TPieceStyle style, int size, QObject& owner) {
    auto* images = new TImageList(QSize(size, size), &owner);
    for (const char* name : ImageNames) {
        images->AddSvg(QString(":/board/%1/%2.svg").arg(StyleFolders[static_cast<int>(style)], name));
    }
    return images;
}
