/*
 * Builds TForm2, a modeless about dialog that deletes itself when closed. A two-column grid places
 * a thermometer drawn in code on the left. The right column holds the title, description, version,
 * maker and two link labels, with the OK button across the bottom. The link labels hand each
 * activated link to openLink instead of letting Qt open it. The accessors expose those labels and
 * the button.
 */
#include "shell/ui/AboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "shell/ui/DesktopLinks.h"
#include "shell/ui/MakerInfo.h"

namespace korvald::ui {

namespace {

// A thermometer drawn in code, so the box needs no image files.
QPixmap thermometerPicture() {
  // All coordinates below are pixels of this 64 by 96 picture, which starts fully transparent.
  QPixmap picture(64, 96);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 3));
  p.setBrush(Qt::white);
  // The tube spans x 24 to 40 and the bulb x 16 to 48, both centred on x 32; the bulb's top at y
  // 62 overlaps the tube's end at y 72, joining them.
  p.drawRoundedRect(QRectF(24, 6, 16, 66), 8, 8);
  p.drawEllipse(QRectF(16, 62, 32, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 30));
  // The red column spans x 29 to 35 down to y 70, running into the red disc at y 66 to 90, so the
  // liquid reads as one shape.
  p.drawRect(QRectF(29, 30, 6, 40));
  p.drawEllipse(QRectF(20, 66, 24, 24));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  // Five scale ticks at y 16, 26, 36, 46 and 56, just right of the tube, from x 42 to 50.
  for (int y = 16; y <= 56; y += 10) p.drawLine(42, y, 50, y);
  return picture;
}

QLabel* linkLabel(const QString& shown, const QUrl& target, QWidget* parent) {
  // The shown text is HTML-escaped, so a '&' or '<' in it is displayed as typed; the target goes
  // into the href as QUrl renders it.
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                               .arg(target.toString(), shown.toHtmlEscaped()),
                           parent);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // With external opening off, a click reaches only the linkActivated handler, which opens the
  // link through openLink.
  label->setOpenExternalLinks(false);
  // The label is the connection's context, so the connection ends when the label is deleted.
  QObject::connect(label, &QLabel::linkActivated, label,
                   [](const QString& link) { openLink(QUrl(link)); });
  return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("О программе"));
  // The dialog frees itself on close, so no caller may use the pointer afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* title = new QLabel(QStringLiteral("Korvald (Kalinor Protocol)"), this);
  QFont big = title->font();
  big.setBold(true);
  // The title is bold at 1.5 times the default point size.
  big.setPointSizeF(big.pointSizeF() * 1.5);
  title->setFont(big);

  auto* picture = new QLabel(this);
  picture->setPixmap(thermometerPicture());
  picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* description = new QLabel(
      QStringLiteral("Программа составления отчёта (протокола) по результатам, полученным от "
                     "устройств КАЛИНОР любой модификации, записанных в текстовом файле, который "
                     "сформирован пакетом Kalinor Vestor."),
      this);
  description->setWordWrap(true);
  // Word wrap with a 320-pixel minimum width keeps the long description from stretching the dialog
  // into one wide line.
  description->setMinimumWidth(320);

  // Eighteen spaces separate the version from the year on one label.
  auto* version = new QLabel(QString::fromUtf8(MakerInfo::version) + QString(18, QLatin1Char(' ')) +
                                 QString::fromUtf8(MakerInfo::year),
                             this);
  auto* maker = new QLabel(QString::fromUtf8(MakerInfo::name), this);
  webLink_ = linkLabel(QString::fromUtf8(MakerInfo::webAddress),
                       QUrl(QString::fromUtf8(MakerInfo::webAddress)), this);
  mailLink_ =
      linkLabel(QString::fromUtf8(MakerInfo::mailAddress),
                QUrl(QStringLiteral("mailto:") + QString::fromUtf8(MakerInfo::mailAddress)), this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
  // The picture spans rows 1 to 5 of column 0, beside all five text rows.
  layout->addWidget(picture, 1, 0, 5, 1);
  layout->addWidget(description, 1, 1);
  layout->addWidget(version, 2, 1);
  layout->addWidget(maker, 3, 1);
  layout->addWidget(webLink_, 4, 1);
  layout->addWidget(mailLink_, 5, 1);
  layout->addWidget(ok_, 6, 0, 1, 2, Qt::AlignHCenter);
  // Air between the title, the description and the maker's block, and
  // between the picture and the text, so the box does not read as one lump.
  layout->setContentsMargins(18, 14, 18, 14);
  layout->setHorizontalSpacing(16);
  title->setContentsMargins(0, 0, 0, 8);
  description->setContentsMargins(0, 0, 0, 8);
  // The button is the width of "OK" plus 60 pixels, so it is not drawn tight around its text.
  ok_->setMinimumWidth(ok_->fontMetrics().horizontalAdvance(QStringLiteral("OK")) + 60);
  // Row 6 is 12 pixels taller than the button, giving it room below the text.
  layout->setRowMinimumHeight(6, ok_->sizeHint().height() + 12);
  // The dialog is fixed at the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace korvald::ui
