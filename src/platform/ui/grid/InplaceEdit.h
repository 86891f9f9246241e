// The editor that a grid lays over its current cell. It edits one line, or wrapped lines on request, asks the grid
// about each change, reports the new text, and passes the keys that move between cells on. The grid owns it.
#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

#include "platform/ui/grid/GridTypes.h"

class QLineEdit;
class QPlainTextEdit;
class TCustomGrid;

class TInplaceEdit : public QWidget {
    Q_OBJECT

public:
    explicit TInplaceEdit(TCustomGrid& grid);

    TCustomGrid& Grid() const { return grid_; }

    QString Text() const;
    // Not a change by the user: the grid's SetEditText is not called.
    void SetText(const QString& text);
    // Positions count from 0. Without a selection SelStart is the caret.
    int SelStart() const;
    int SelLength() const;
    // The caret goes to start + length; the length may be negative.
    void Select(int start, int length);
    void SelectAll();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    bool MultiLine() const { return lines_ != nullptr; }
    void SetMultiLine(bool multiLine);
    bool CaretOnFirstLine() const;
    bool CaretOnLastLine() const;
    void SetColors(const QColor& background, const QColor& text);
    // The room kept free around the text, for instance for buttons (which are simply child widgets).
    void SetTextMargins(const QMargins& margins);

    // Handles a key as if it had been typed here.
    void SendKey(QKeyEvent& event);

signals:
    // The user has changed the text.
    void OnChange();

protected:
    // The editor has come to a cell, or the cell has changed: takes the grid's edit mask, limit and text.
    virtual void UpdateContents();
    virtual void BoundsChanged() {}
    // After the grid's OnKeyDown and OnKeyPress; true when the key was used, false leaves it to the text. KeyDown
    // passes the keys of ForGrid to the grid; KeyPress drops what the grid does not accept.
    virtual bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual bool KeyPress(QChar key);
    virtual bool ForGrid(int key, Qt::KeyboardModifiers modifiers) const;
    // Hand a key to the grid's own KeyDown or KeyPress.
    bool GridKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool GridKeyPress(QChar key);
    // True when the text about to be pasted has been dealt with, or must not be pasted.
    virtual bool Paste(const QString& /*text*/) { return false; }
    // By default fires the grid's OnDblClick.
    virtual void DblClick(Qt::KeyboardModifiers modifiers);
    virtual void FocusLost(Qt::FocusReason) {}
    // Not read-only, and the grid's CanEditModify agrees.
    bool CanModify();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    friend class TCustomGrid;

    // The child that holds the text.
    QWidget& Box() const;
    void Adopt(QWidget& box);
    void PlaceBox();
    bool FilterKey(QKeyEvent& event);
    void Type(const QString& text);
    void Edited();

    TCustomGrid& grid_;
    QLineEdit* line_;
    QPlainTextEdit* lines_ = nullptr;
    QMargins margins_{2, 2, 2, 0};
    QString accepted_;   // what a refused change is taken back to
    QString blankText_;  // what the line reads when nothing is typed into its mask
    int limit_ = 0;
    bool readOnly_ = false;
    bool settingText_ = false;
};
