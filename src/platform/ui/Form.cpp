#include "platform/ui/Form.h"

#include <utility>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/Application.h"

namespace {

QList<TForm*> forms;
// Modal forms are left out: coming back from a dialog does not activate its owner anew.
QPointer<TForm> lastActiveWindow;

}  // namespace

TForm::TForm(QWidget* owner, TFormStyle style) : QWidget(owner, owner ? Qt::Dialog : Qt::Window), style_(style) {
    forms.append(this);
    if (owner)
        position_ = poOwnerFormCenter;
}

TForm::TForm(QMdiArea& area) : style_(fsMDIChild) {
    forms.append(this);
    constexpr auto OnlySystemMenu = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Hidden by hand, or the area would show it before the derived class has filled it.
    QMdiSubWindow* frame = area.addSubWindow(this, OnlySystemMenu);
    frame->hide();
    // The area has sized the frame for an empty form; it is to be measured again when it is shown.
    frame->setAttribute(Qt::WA_Resized, false);
    connect(frame, &QMdiSubWindow::aboutToActivate, this, GuardedSlot([this] {
                if (!activationDue_)
                    Activate();
            }));
}

TForm::~TForm() {
    Destroying();
    forms.removeOne(this);
    if (modalLoop_)
        modalLoop_->quit();
}

QString TForm::ClassName() const {
    return IsLoading() ? QString(metaObject()->className()).section("::", -1) : className_;
}

QWidget* TForm::Frame() {
    return style_ == fsMDIChild ? parentWidget() : this;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    if (style == bsNone || windowFlags().testFlag(Qt::FramelessWindowHint))
        setWindowFlag(Qt::FramelessWindowHint, style == bsNone);
}

TModalResult TForm::ShowModal() {
    if (modalLoop_)
        return mrNone;
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();

    const QPointer alive(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    if (showing_)
        loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (result != mrNone && isModal())
        Close();
}

void TForm::SetModalResult(TModalResult result, const std::function<void()>& click) {
    const QPointer alive(this);
    modalResult_ = result;
    try {
        click();
    } catch (...) {
        if (alive)
            modalResult_ = mrNone;
        throw;
    }
    if (alive && showing_)
        SetModalResult(modalResult_);
}

bool TForm::Close() {
    return Frame()->close();
}

QAbstractButton* TForm::DefaultButton() const {
    return defaultButton_;
}

void TForm::SetDefaultButton(QAbstractButton* button) {
    defaultButton_ = button;
    if (auto* pushButton = qobject_cast<QPushButton*>(button))
        pushButton->setDefault(true);
}

QAbstractButton* TForm::CancelButton() const {
    return cancelButton_;
}

void TForm::SetCancelButton(QAbstractButton* button) {
    cancelButton_ = button;
}

QDialogButtonBox* TForm::CreateOkCancelButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetDefaultButton(buttons->button(QDialogButtonBox::Ok));
    SetCancelButton(buttons->button(QDialogButtonBox::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, GuardedSlot([this] { SetModalResult(mrOk); }));
    connect(buttons, &QDialogButtonBox::rejected, this, GuardedSlot([this] { SetModalResult(mrCancel); }));
    return buttons;
}

void TForm::setVisible(bool visible) {
    if (visible && !showing_) {
        Loaded();
        showing_ = true;
        activationDue_ = true;
        if (layout() && !IsSizeable())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        emit BeforeShow();
        emit OnShow();
        ApplyPosition();
        QMetaObject::invokeMethod(this, GuardedSlot(this, &TForm::Activate), Qt::QueuedConnection);
    }
    showing_ = visible;
    QWidget::setVisible(visible);
    if (visible && Frame() != this)
        Frame()->show();
    if (!visible && modalLoop_)
        modalLoop_->quit();
}

void TForm::Loaded() {
    if (!IsLoading())
        return;
    className_ = ClassName();
    emit OnLoaded();
    emit OnCreate();
}

void TForm::Destroying() {
    if (std::exchange(destroying_, true))
        return;
    emit BeforeDestroy();
    emit OnDestroy();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isWindow() && !isModal() && !activationDue_ &&
        lastActiveWindow != this)
        Activate();
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (isModal() && modalResult_ == mrNone)
        modalResult_ = mrCancel;
    bool canClose = true;
    try {
        emit OnCloseQuery(canClose);
        if (canClose)
            emit OnClose();
    } catch (const std::exception& exception) {
        canClose = false;
        Application().HandleException(exception);
    }
    if (!canClose)
        modalResult_ = mrNone;
    event->setAccepted(canClose);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    QAbstractButton* button = nullptr;
    if (event->matches(QKeySequence::Cancel)) {
        button = cancelButton_;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        button = focused ? focused : defaultButton_.data();
    }

    if (button)
        button->click();
    else if (event->matches(QKeySequence::Cancel) && isModal())
        SetModalResult(mrCancel);
    else
        QWidget::keyPressEvent(event);
}

void TForm::ApplyPosition() {
    if (!isWindow() || position_ == poDesigned || position_ == poDefault)
        return;
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QWidget* owner = position_ == poOwnerFormCenter && parentWidget() ? parentWidget()->window() : nullptr;
    const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : room;
    const QPoint corner = around.center() - rect().center();
    move(qMax(room.left(), qMin(corner.x(), room.right() - width())),
         qMax(room.top(), qMin(corner.y(), room.bottom() - height())));
}

void TForm::Activate() {
    activationDue_ = false;
    if (!showing_)
        return;
    if (isWindow() && !isModal())
        lastActiveWindow = this;
    emit BeforeActivate();
    emit OnActivate();
    emit AfterActivate();
}

TForm* GetParentForm(const QObject* object) {
    for (QObject* parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        if (auto* form = qobject_cast<TForm*>(parent))
            return form;
    }
    return nullptr;
}

const QList<TForm*>& AllForms() {
    return forms;
}
