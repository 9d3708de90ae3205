#include "extras/menu_builder.h"

#include <QActionGroup>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>

#include "draw/qt_text.h"

namespace tarvex {
namespace {

// The PNG file of an image. The cards are mostly flat colour, which zlib's fastest level packs
// nearly as tightly as its default, in a fraction of the time: Qt's writer takes a quality of
// 85 for that level. Opaque, the image is written without an alpha channel.
constexpr int kPngQuality = 85;

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(kPngQuality);
  writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image);
  return png;
}

// A picture on the clipboard: offered as a PNG file (image/png), which any program pastes, and
// as the toolkit's own image. The file is written when a program first asks for it, as the
// toolkit does for the other image formats it offers, and kept: writing it takes some 10 to
// 30 ms, longer than the copy itself may take.
class PictureData : public QMimeData {
 public:
  explicit PictureData(const QImage& image) { setImageData(image); }

  QStringList formats() const override {
    QStringList all = QMimeData::formats();
    all.prepend(kPng);
    return all;
  }

 protected:
  QVariant retrieveData(const QString& mime, QMetaType type) const override {
    if (mime != kPng) return QMimeData::retrieveData(mime, type);
    if (png_.isEmpty()) png_ = PngOf(qvariant_cast<QImage>(imageData()));
    return png_;
  }

 private:
  static inline const QString kPng = QStringLiteral("image/png");
  mutable QByteArray png_;
};

}  // namespace

MenuBuilder::MenuBuilder(QMenu& menu, Design design) : menu_(menu), design_(std::move(design)) {}

void MenuBuilder::AddCopy(const QString& caption, std::function<std::string(const Design&)> text) {
  QObject::connect(menu_.addAction(caption), &QAction::triggered, &menu_,
                   [d = design_, text = std::move(text)] {
                     QGuiApplication::clipboard()->setText(ToQString(text(d)));
                   });
}

void MenuBuilder::AddPictureCopy(const QString& caption,
                                 std::function<QImage(const Design&)> picture) {
  QObject::connect(menu_.addAction(caption), &QAction::triggered, &menu_,
                   [d = design_, picture = std::move(picture)] {
                     const QImage image = picture(d);
                     if (!image.isNull()) {
                       QGuiApplication::clipboard()->setMimeData(new PictureData(image));
                     }
                   });
}

void MenuBuilder::AddChoices(const QString& caption, const QStringList& choices, int chosen,
                             std::function<void(int)> choose) {
  QMenu* submenu = menu_.addMenu(caption);
  auto* group = new QActionGroup(submenu);
  group->setExclusive(true);
  for (int i = 0; i < choices.size(); ++i) {
    QAction* action = submenu->addAction(choices[i]);
    action->setCheckable(true);
    action->setChecked(i == chosen);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, submenu, [choose, i] { choose(i); });
  }
}

}  // namespace tarvex
