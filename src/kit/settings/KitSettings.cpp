#include "kit/settings/KitSettings.h"

#include <algorithm>

#include <QFileInfo>
#include <QScreen>

#include "kit/settings/FramePlacement.h"
#include "kit/utils/KitStrings.h"
#include "platform/core/IniFile.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace kit {

namespace {

constexpr auto FlagsKey = "Flags";
constexpr auto ShowCmdKey = "ShowCmd";
constexpr auto PixelsPerInchKey = "PixelsPerInch";
constexpr auto MinMaxPosKey = "MinMaxPos";
constexpr auto NormPosKey = "NormPos";

// Beyond any desktop, yet small enough to calculate with.
constexpr int MaxCoordinate = 1'000'000;

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Placements are kept in the units in which the program lays out its windows, and so are the screen's size and pixels
// per inch that they go with. A scale factor that doubles the screen's pixels halves its size in these units: what a
// run at one scale stores must not stand in for the placements of another.
int PixelsPerInch() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

QString AtThisResolution(const QString& key) {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return key + QString("(%1x%2)").arg(size.width()).arg(size.height());
}

// The plain key serves every resolution that has no key of its own, at the scale of one pixel to a unit. A run at
// another scale keeps to its own key, or it would put the windows of the next run at the first scale in its places.
void WritePoints(TCustomIniFile* ini, const QString& section, const QString& key, QPoint first, QPoint second) {
    const QString value = QString("%1,%2,%3,%4").arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y());
    IniWriteString(ini, section, AtThisResolution(key), value);
    if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0)
        IniWriteString(ini, section, key, value);
}

// False when there is no such key. A word that is missing or no number leaves its coordinate as it is.
bool ReadPoints(const TCustomIniFile* ini, const QString& section, const QString& key, QPoint& first, QPoint& second) {
    QString value = IniReadString(ini, section, AtThisResolution(key));
    if (value.isEmpty())
        value = IniReadString(ini, section, key);
    int word = 0;
    for (int* coordinate : {&first.rx(), &first.ry(), &second.rx(), &second.ry()}) {
        const int stored = StoredIntDef(ExtractWord(++word, value, u" ,"), *coordinate);
        *coordinate = std::clamp(stored, -MaxCoordinate, MaxCoordinate);
    }
    return !value.isEmpty();
}

// The stored corner lies just outside the rectangle; QRect's own lies inside.
QPoint FarCorner(const QRect& rect) {
    return rect.bottomRight() + QPoint(1, 1);
}

void ReadPosition(TForm& form, const TCustomIniFile* ini, const QString& section) {
    TFramePlacement& frame = TFramePlacement::Of(form);
    frame.SettleSize();
    TPlacementRecord record = frame.Record();
    record.flags = IniReadInteger(ini, section, FlagsKey, record.flags);

    QPoint minimized, maximized;
    const bool hasMinMax = ReadPoints(ini, section, MinMaxPosKey, minimized, maximized);
    if (hasMinMax) {
        record.minPosition = minimized;
        record.maxPosition = maximized;
    }
    QPoint corner = record.normalRect.topLeft();
    QPoint farCorner = FarCorner(record.normalRect);
    const bool hasNormal = ReadPoints(ini, section, NormPosKey, corner, farCorner);
    if ((!hasMinMax && !hasNormal) ||
        IniReadInteger(ini, section, PixelsPerInchKey, PixelsPerInch()) != PixelsPerInch()) {
        frame.PlaceAnew();
        return;
    }

    const QSize storedSize(farCorner.x() - corner.x(), farCorner.y() - corner.y());
    record.normalRect = QRect(corner, form.IsSizeable() ? storedSize : record.normalRect.size());
    if (record.normalRect.width() <= 0)
        return;
    if (form.Position() != poDefault)
        form.SetPosition(poDesigned);
    frame.SetRecord(record);
}

Qt::WindowState StateOf(int showCommand, Qt::WindowState defaultState) {
    switch (showCommand) {
    case 1:
    case 5:
    case 9:
        return Qt::WindowNoState;
    case 2:
    case 6:
    case 7:
        return Qt::WindowMinimized;
    case 3:
        return Qt::WindowMaximized;
    default:
        return defaultState;
    }
}

int ShowCommandOf(const QWidget& frame) {
    return frame.isMinimized() ? 2 : frame.isMaximized() ? 3 : 1;
}

void ReadState(TForm& form, const TCustomIniFile* ini, const QString& section) {
    const TForm* mainForm = Application().MainForm();
    const bool isMain = !mainForm || mainForm == &form;
    const bool fillsScreen =
        isMain && (form.FormStyle() == fsMDIForm || (form.FormStyle() == fsNormal && form.Position() == poDefault));
    const Qt::WindowState state =
        StateOf(IniReadInteger(ini, section, ShowCmdKey, 0), fillsScreen ? Qt::WindowMaximized : Qt::WindowNoState);

    TFramePlacement& frame = TFramePlacement::Of(form);
    // The main window starts up in the open before it is minimised. A child window would appear at once on any change
    // of its state, ahead of its form's handlers.
    if ((state == Qt::WindowMinimized && isMain) || (state != Qt::WindowNoState && form.FormStyle() == fsMDIChild)) {
        frame.SetState(Qt::WindowNoState);
        QMetaObject::invokeMethod(
            &frame, [&frame, state] { frame.SetState(state); }, Qt::QueuedConnection);
    } else {
        frame.SetState(state);
    }
}

}  // namespace

QString GetDefaultSection(const QObject* component) {
    if (!component)
        return {};
    if (const auto* form = qobject_cast<const TForm*>(component))
        return form->ClassName();
    const QString name = component->objectName();
    if (const TForm* form = GetParentForm(component))
        return form->ClassName() + (component->isWidgetType() ? "" : ".") + name;
    return component->isWidgetType() && component->parent() ? component->parent()->objectName() + name : name;
}

QString GetDefaultIniName() {
    return ProgramName() + ".INI";
}

QString GetDefaultIniRegKey() {
    return "Software\\" + ProgramName();
}

QString IniReadString(const TCustomIniFile* ini, const QString& section, const QString& key,
                      const QString& defaultValue) {
    return ini ? ini->ReadString(section, key, defaultValue) : defaultValue;
}

void IniWriteString(TCustomIniFile* ini, const QString& section, const QString& key, const QString& value) {
    if (!ini)
        return;
    const bool wouldLoseQuotes = dynamic_cast<TIniFile*>(ini) && TIniFile::IsQuoted(value);
    ini->WriteString(section, key, wouldLoseQuotes ? '"' + value + '"' : value);
}

int IniReadInteger(const TCustomIniFile* ini, const QString& section, const QString& key, int defaultValue) {
    return ini ? ini->ReadInteger(section, key, defaultValue) : defaultValue;
}

void IniWriteInteger(TCustomIniFile* ini, const QString& section, const QString& key, int value) {
    if (ini)
        ini->WriteInteger(section, key, value);
}

void IniEraseSection(TCustomIniFile* ini, const QString& section) {
    if (ini)
        ini->EraseSection(section);
}

void WriteFormPlacement(TForm& form, TCustomIniFile* ini, const QString& section) {
    const TPlacementRecord record = TFramePlacement::Of(form).Record();
    IniWriteInteger(ini, section, FlagsKey, record.flags);
    IniWriteInteger(ini, section, ShowCmdKey, ShowCommandOf(*form.Frame()));
    IniWriteInteger(ini, section, PixelsPerInchKey, PixelsPerInch());
    WritePoints(ini, section, MinMaxPosKey, record.minPosition, record.maxPosition);
    WritePoints(ini, section, NormPosKey, record.normalRect.topLeft(), FarCorner(record.normalRect));
}

void ReadFormPlacement(TForm& form, const TCustomIniFile* ini, const QString& section, bool loadState,
                       bool loadPosition) {
    if (loadPosition)
        ReadPosition(form, ini, section);
    if (loadState)
        ReadState(form, ini, section);
}

}  // namespace kit
