#include "platform/ui/data/DBNavigator.h"

#include <functional>

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/ui/Application.h"
#include "platform/ui/Pictures.h"

namespace {

constexpr QSize GlyphSize(16, 16);

bool NotAtStart(const TDataSet& dataSet) {
    return !dataSet.Bof();
}

bool NotAtEnd(const TDataSet& dataSet) {
    return !dataSet.Eof();
}

bool CanDelete(const TDataSet& dataSet) {
    return dataSet.CanModify() && !dataSet.IsEmpty();
}

bool CanBeginEdit(const TDataSet& dataSet) {
    return dataSet.CanModify() && !dataSet.Editing();
}

// In the order of TNavigateBtn.
const struct {
    const char* glyph;
    const char* hint;
    std::function<void(TDataSet&)> command;
    std::function<bool(const TDataSet&)> enabled;
} Commands[] = {
    {"first", "Первая запись", &TDataSet::First, NotAtStart},
    {"prior", "Предыдущая запись", &TDataSet::Prior, NotAtStart},
    {"next", "Следующая запись", &TDataSet::Next, NotAtEnd},
    {"last", "Последняя запись", &TDataSet::Last, NotAtEnd},
    {"insert", "Добавить запись", &TDataSet::Insert, &TDataSet::CanModify},
    {"delete", "Удалить запись", &TDataSet::Delete, CanDelete},
    {"edit", "Изменить запись", &TDataSet::Edit, CanBeginEdit},
    {"post", "Сохранить изменения", &TDataSet::Post, &TDataSet::Editing},
    {"cancel", "Отменить изменения", &TDataSet::Cancel, &TDataSet::Editing},
    {"refresh", "Обновить", &TDataSet::Refresh, &TDataSet::Active},
};

bool ConfirmDelete() {
    return Application().MessageBox("Удалить запись?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mirrored, the arrows would point at each other.
    setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const auto& command : Commands) {
        const auto index = TNavigateBtn(buttons_.size());
        auto* button = new QToolButton(this);
        button->setIcon(SvgPixmap(QString(":/platform/navigator/%1.svg").arg(command.glyph), GlyphSize));
        button->setIconSize(GlyphSize);
        button->setToolTip(command.hint);
        button->setAutoRaise(true);
        button->setAutoRepeat(index == nbPrior || index == nbNext);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, index] { BtnClick(index); });
        row->addWidget(button);
        buttons_.append(button);
    }
    UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(const QList<TNavigateBtn>& buttons) {
    for (qsizetype i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setVisible(buttons.contains(TNavigateBtn(i)));
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    if (button == nbDelete && !ConfirmDelete())
        return;
    const bool done = Guarded([&] {
        if (Active())
            Commands[button].command(*DataSet());
    });
    // Held down, the button would go on repeating what fails.
    if (!done)
        buttons_[button]->setDown(false);
}

void TDBNavigator::UpdateButtons() {
    for (qsizetype i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(Active() && Commands[i].enabled(*DataSet()));
}
