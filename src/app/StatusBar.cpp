#include "app/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int PanelWidths[] = {150, 3, 80, 3, 150, 2, 50};
constexpr int TextPadding = 8;

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar");
    // The panels must not keep the window from being made narrow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        QLabel* panel = panels_[i] = new QLabel;
        panel->setAlignment(Qt::AlignCenter);
        panel->setFixedWidth(PanelWidths[i]);
        if (i % 2 == 0) {
            panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            panel->setMargin(1);
        }
        layout->addWidget(panel);
    }
    panels_.back()->setMaximumWidth(QWIDGETSIZE_MAX);
}

QString TStatusBar::Text(TStatusPanel panel) const {
    return panels_[int(panel)]->text();
}

void TStatusBar::SetText(TStatusPanel panel, const QString& text) {
    MakeRoomFor(panel, text);
    panels_[int(panel)]->setText(text);
}

void TStatusBar::MakeRoomFor(TStatusPanel panel, const QString& text) {
    QLabel& label = *panels_[int(panel)];
    label.setFixedWidth(qMax(label.minimumWidth(), label.fontMetrics().horizontalAdvance(text) + TextPadding));
}
