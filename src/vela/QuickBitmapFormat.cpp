// The file format of TvelaBitmapGraphic, as a plug-in that is linked into the program. Its files are plain bitmaps.
#define QT_STATICPLUGIN

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>

namespace vela {

class TQuickBitmapHandler : public QImageIOHandler {
public:
    bool canRead() const override { return device() && device()->peek(2) == "BM"; }
    bool read(QImage* image) override { return image->load(device(), "bmp"); }
    bool write(const QImage& image) override { return image.save(device(), "bmp"); }
};

class TQuickBitmapFormat : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "QuickBitmapFormat.json")

public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override {
        return format == "qbmp" ? Capabilities(CanRead | CanWrite) : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
        auto* handler = new TQuickBitmapHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

}  // namespace vela

#include "QuickBitmapFormat.moc"
