// The base of every window: the frame, its child windows and the dialogs. It tells the components on it about the steps
// of its life. A derived constructor ends with Loaded(), and a derived destructor begins with Destroying() when a
// listener needs the form's members.
#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QDialogButtonBox;
class QEventLoop;
class QMdiArea;

// The results that have names; a button may give any other number as well.
enum TModalResult : int {
    mrNone,
    mrOk,
    mrCancel,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrYes,
    mrNo,
    mrAll,
    mrNoToAll,
    mrYesToAll
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm };
// Controls know the first two only.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poOwnerFormCenter };

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(QString ClassName READ ClassName)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    // A dialog of the owner; without one, a window of its own.
    explicit TForm(QWidget* owner = nullptr, TFormStyle style = fsNormal);
    // A child window of the area. Closing it destroys it.
    explicit TForm(QMdiArea& area);
    ~TForm() override;

    // The most derived class's name, also while the form is being destroyed.
    QString ClassName() const;
    bool IsLoading() const { return className_.isEmpty(); }

    TFormStyle FormStyle() const { return style_; }
    // The widget that has the title bar, and so the placement: the form itself, or a child window's QMdiSubWindow.
    QWidget* Frame();

    // A form with a fixed border takes the size that its layout asks for.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool IsSizeable() const { return borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin; }
    // Applied at every showing. Dialogs start with poOwnerFormCenter, other forms with poDefault.
    TFormPosition Position() const { return position_; }
    void SetPosition(TFormPosition position) { position_ = position; }

    // Returns when the form has been closed; closing it by its frame gives mrCancel.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // Anything but mrNone tries to close a modal form.
    void SetModalResult(TModalResult result);
    // For a button: the form tries to close only after `click`, which sees the result and may change it.
    void SetModalResult(TModalResult result, const std::function<void()>& click);
    // False when the form refused.
    bool Close();

    // Whether the controls that follow their window show the hints of what they cut off. Off by default.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }

    // The buttons that Enter and Escape press.
    QAbstractButton* DefaultButton() const;
    void SetDefaultButton(QAbstractButton* button);
    QAbstractButton* CancelButton() const;
    void SetCancelButton(QAbstractButton* button);
    // OK and Cancel, wired to the modal result and to those keys, for the caller to lay out.
    QDialogButtonBox* CreateOkCancelButtons();

    void setVisible(bool visible) override;

signals:
    // The components take up their work; then OnCreate follows.
    void OnLoaded();
    void OnCreate();
    // Both come before the window appears; the first is for components that must act before the form's own handler.
    void BeforeShow();
    void OnShow();
    // Just after each showing, and when the user comes over from another form.
    void BeforeActivate();
    void OnActivate();
    void AfterActivate();
    // A listener keeps the form open by clearing canClose, or by throwing: the user is then shown why.
    void OnCloseQuery(bool& canClose);
    void OnClose();
    // Again the first is for components that must act before the form's own handler.
    void BeforeDestroy();
    void OnDestroy();

protected:
    void Loaded();
    void Destroying();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyPosition();
    void Activate();

    TFormStyle style_;
    TBorderStyle borderStyle_ = bsSizeable;
    TFormPosition position_ = poDefault;
    TModalResult modalResult_ = mrNone;
    QString className_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QEventLoop* modalLoop_ = nullptr;
    bool showHint_ = false;
    bool showing_ = false;
    bool activationDue_ = false;
    bool destroying_ = false;
};

// The nearest form above the object, or null.
TForm* GetParentForm(const QObject* object);

// Every form that exists, oldest first.
const QList<TForm*>& AllForms();
