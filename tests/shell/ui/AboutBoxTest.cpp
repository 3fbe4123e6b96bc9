/*
 * Checks the about box TForm2: its title, that it is non-modal, and the texts in its labels. It
 * sends its two links through a replaceable link opener and expects an https link and a mailto
 * link. Pressing OK must delete the box.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "shell/ui/AboutBox.h"
#include "shell/ui/DesktopLinks.h"

namespace korvald::ui {
namespace {

TEST(AboutBox, ShowsWhatTheProgramIsAndItsLinks) {
  // QPointer turns null when the box is destroyed, which the final check relies on.
  QPointer<TForm2> box = new TForm2;
  box->show();
  EXPECT_EQ(box->windowTitle(), "О программе");
  EXPECT_FALSE(box->isModal());
  QStringList texts;
  for (QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
  const QString all = texts.join('\n');
  EXPECT_TRUE(all.contains("Korvald (Kalinor Protocol)"));
  EXPECT_TRUE(all.contains("сформирован пакетом Kalinor Vestor."));

  std::vector<QUrl> opened;
  // setLinkOpener returns the opener it replaces. That opener is put back on the following line so
  // later tests use the real one.
  const LinkOpener old = setLinkOpener([&](const QUrl& url) { opened.push_back(url); });
  // section('"', 1, 1) takes the text between the first two double quotes of the label's rich
  // text, which is the link target.
  emit box->webLink()->linkActivated(box->webLink()->text().section('"', 1, 1));
  emit box->mailLink()->linkActivated(box->mailLink()->text().section('"', 1, 1));
  setLinkOpener(old);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].scheme(), "https");
  EXPECT_EQ(opened[1].scheme(), "mailto");

  QTest::mouseClick(box->okButton(), Qt::LeftButton);
  // Objects queued for deletion are deleted only when DeferredDelete events are sent, so this
  // makes the close take effect before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(box.isNull());  // closing frees the box
}

}  // namespace
}  // namespace korvald::ui
