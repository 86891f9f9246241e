// The cell editor's three drop-downs behind one face: fills the one that the column calls for, shows it beside the
// editor, passes keys and drags on to it and tells what is chosen. Each window is made when it is first needed.
#pragma once

#include <optional>

#include <QEvent>
#include <QObject>

#include "grid/columns/CellEditing.h"
#include "grid/columns/ColumnTypes.h"
#include "grid/editors/DropDownWindow.h"
#include "platform/data/DataSource.h"

namespace grid {

class TPopupDataList;
class TPopupListbox;
class TPopupMonthCalendar;

// The pick list as far as it can be chosen from: with a key list, only the items that have a key.
QStringList OfferedItems(const TColumn& column);

class TCellDropDown : public QObject {
    Q_OBJECT

public:
    struct TUserSize {
        int rows;
        int width;
    };

    TCellDropDown(QWidget& editor, TDropDownOwner& owner) : editor_(editor), owner_(owner) {}
    ~TCellDropDown() override;

    // Does nothing for a style that has no list.
    void Show(TInplaceEditStyle style, const TColumn& column, const TColCellParams& look, const TCellEdit& edit);
    // Returns the size that the user has given the list, if any.
    std::optional<TUserSize> Hide();
    // Null while nothing is shown.
    QWidget* Window() const { return shown_; }

    // Selects what the editor holds: a lookup list goes by the key, the others by the text.
    void Follow(const TCellEdit& edit);
    // Nothing while no row is selected. The calendar gives its date as the key.
    std::optional<TCellEdit> Choice(const TColumn& column) const;
    // Hands the key to the list if it is one that moves the selection there.
    bool Navigate(int key, Qt::KeyboardModifiers modifiers);

    // A drag that began on the editor's button acts as a press in the list from the moment when it enters it. Points
    // are on the screen. Both are true once that has happened.
    bool DragTo(QPoint point);
    bool EndDrag(QPoint point);

protected:
    // Watches the whole application while a list is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FillPickList(const TColumn& column, const TColCellParams& look);
    QWidget* FillDataList(const TColumn& column, const TColCellParams& look);
    QWidget* FillCalendar(const TColCellParams& look);
    template <class List>
    List* MakeList();
    void Place(const TColumn& column);
    QWidget& Client() const;
    void SendMouse(QEvent::Type type, QPoint point);

    QWidget& editor_;
    TDropDownOwner& owner_;
    TDataSource lookupSource_;
    TPopupListbox* pickList_ = nullptr;
    TPopupDataList* dataList_ = nullptr;
    TPopupMonthCalendar* calendar_ = nullptr;
    QWidget* shown_ = nullptr;
    TInplaceEditStyle style_ = iesSimple;
    bool resizedByUser_ = false;
    bool dragging_ = false;
};

}  // namespace grid
