#include "kit/controls/SelectDateDlg.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>

#include "kit/controls/CalendarTitle.h"

namespace kit {

namespace {

constexpr int TitleHeight = 22;
constexpr int StepButtonSide = 16;
constexpr int ButtonHeight = 21;
// Whole cells with their lines and border, which with these margins make a dialog of 222 by 154 pixels.
constexpr QSize CalendarSize(218, 106);
constexpr QMargins PanelMargins(2, 0, 2, 2);

}  // namespace

TSelectDateDlg::TSelectDateDlg()
    : calendar_(new TKitCalendar(this)), title_(new TCalendarTitle(*calendar_, TitleHeight, StepButtonSide, this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(DefaultDateDialogTitle);
    setFont(QApplication::font("QMessageBox"));
    SetBorderStyle(bsToolWindow);
    SetPosition(poScreenCenter);

    calendar_->setFixedSize(CalendarSize.expandedTo(calendar_->sizeHint()));
    calendar_->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { FormKeyDown(key, modifiers); };
    connect(calendar_, &TKitCalendar::OnDblClick, this, &TSelectDateDlg::CalendarDblClick);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(PanelMargins);
    middle->addWidget(calendar_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(title_);
    column->addLayout(middle);
    column->addLayout(CreateButtons());
    calendar_->setFocus();
    Loaded();
}

QLayout* TSelectDateDlg::CreateButtons() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(PanelMargins + QMargins(0, 1, 0, 0));
    row->setSpacing(2);
    const auto add = [&](const QString& caption, TModalResult result) {
        auto* button = new QPushButton(caption, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(std::max(ButtonHeight, fontMetrics().height() + 6));
        connect(button, &QPushButton::clicked, this, [this, result] { SetModalResult(result); });
        row->addWidget(button);
        return button;
    };
    SetDefaultButton(add("OK", mrOk));
    SetCancelButton(add("Cancel", mrCancel));
    return row;
}

void TSelectDateDlg::Setup(const TCalendarSettings& settings) {
    title_->Apply(settings);
}

bool TSelectDateDlg::focusNextPrevChild(bool next) {
    next ? calendar_->NextMonth() : calendar_->PrevMonth();
    return true;
}

void TSelectDateDlg::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (title_->TurnPage(key, modifiers))
        key = 0;
}

std::unique_ptr<TSelectDateDlg> CreateDateDialog(const QString& title) {
    auto dialog = std::make_unique<TSelectDateDlg>();
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    return dialog;
}

bool SelectDate(TDateTime& date, const QString& title, const TCalendarSettings& settings) {
    const std::unique_ptr<TSelectDateDlg> dialog = CreateDateDialog(title);
    dialog->Calendar().SetCalendarDate(date == NullDate ? Today() : date);
    dialog->Setup(settings);
    if (dialog->ShowModal() != mrOk)
        return false;
    date = dialog->Calendar().CalendarDate();
    return true;
}

}  // namespace kit
