/*
 * Checks how a usable profile link is chosen from candidate texts, and how Picker reads QR images
 * and files and saves bytes or scratch files. The fixture builds Picker over FakeFileDialogs,
 * whose image and saveLocation fields are set by a test before the call and whose recorded names
 * and folders are read after it. Files and QR images live in one temporary folder per test. Each
 * task runs through resultOf, which hands back its result or lets its exception out.
 */
#include "app/presentation/picker.h"

#include "app/common/message_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/profile_link.h"

#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>
#include <QUrl>

// Has to stand before the ZXing headers, because a macro defined after them would not change what
// they declare.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

namespace {

using namespace presentation;
using test_support::resultOf;

// Serves both as the scheme accepted for install links in the table below and as the scheme given
// to Picker.
constexpr const char* kScheme = "app.example.pelaxon";

TEST(ProfileLinkTest, TakesTheFirstUsableValue)
{
    // Each row holds candidates in order. "hello" is passed over for the web link behind it, while
    // a row without a usable candidate expects nullopt. An install link is unpacked: its url value
    // "%20https%3A%2F%2Fs.example%2Fa%20" decodes to the address with a blank on either side, and
    // the blanks are then trimmed. The unpacked address must itself be acceptable, so a file URL
    // inside an install link gives nothing.
    const struct {
        const char* name;
        std::vector<std::string> values;
        std::optional<std::string> expected;
    } cases[] = {
        {"share link trimmed", {"  vmess://eyJhZGQiOiJ4In0=  "}, "vmess://eyJhZGQiOiJ4In0="},
        {"web link",
         {"hello", "https://sub.example/path?token=1"},
         "https://sub.example/path?token=1"},
        {"ftp accepted", {"ftp://files.example/a.yaml"}, "ftp://files.example/a.yaml"},
        {"no host", {"https://", "http:///path"}, std::nullopt},
        {"unknown scheme", {"mailto:me@example.com", "file:///etc/passwd"}, std::nullopt},
        {"share link on two lines", {"trojan://a\nb"}, std::nullopt},
        {"share link without body", {"ss://"}, std::nullopt},
        {"realm scheme", {"hy2+realm://x"}, "hy2+realm://x"},
        {"scheme in capitals", {"VMESS://eyJhZGQiOiJ4In0="}, "VMESS://eyJhZGQiOiJ4In0="},
        {"web link with a blank", {"https://sub.example/a b.yaml"}, "https://sub.example/a b.yaml"},
        {"install link",
         {"app.example.pelaxon://install-config?url=%20https%3A%2F%2Fs.example%2Fa%20"},
         "https://s.example/a"},
        {"install link to a file",
         {"app.example.pelaxon://install-config?url=file%3A%2F%2F%2Fx"},
         std::nullopt},
        {"other scheme's install link",
         {"other://install-config?url=https%3A%2F%2Fs.example"},
         std::nullopt},
        {"words only", {"just some words", ""}, std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(profileLinkOf(row.values, kScheme), row.expected) << row.name;
}

// Answers with a prepared image path, or none as a cancelled dialog does.
class FakeFileDialogs final : public FileDialogs {
public:
    // Records the folder it was asked to start in, which pickImage does not do. Both answer from
    // the same image field.
    QCoro::Task<std::optional<std::string>> pickFile(std::string startFolder) override
    {
        startFolders.push_back(startFolder);
        co_return image;
    }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return image; }
    // The bytes parameter is unnamed and dropped, so a file that appears at the chosen place was
    // written by Picker and not by this fake.
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray,
                                                     std::string startFolder) override
    {
        startFolders.push_back(startFolder);
        savedNames.push_back(fileName);
        co_return saveLocation;
    }

    std::optional<std::string> image;
    std::optional<std::string> saveLocation;
    std::vector<std::string> savedNames;
    std::vector<std::string> startFolders;
};

class PickerTest : public ::testing::Test {
protected:
    // English is loaded because the tests compare whole English sentences. The fixture holds the
    // pointer, which keeps the messages alive while a task uses them.
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});

    // Draws the text as a QR code in a new PNG and returns its path, so the tests go through real
    // image decoding.
    std::string qrImage(const std::string& text)
    {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setMargin(4)
                                            .encode(text, 300, 300);
        QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        // A set module becomes black and the others white, as a QR reader expects.
        for (int y = 0; y < matrix.height(); ++y)
            for (int x = 0; x < matrix.width(); ++x)
                image.setPixel(x, y, matrix.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        // The counter is raised before use, giving 1.png, 2.png and so on, so a second image in
        // one test does not overwrite the first.
        const QString path = dir.filePath(QString::number(++images) + ".png");
        EXPECT_TRUE(image.save(path));
        return path.toStdString();
    }

    // Returns a temporary that lives to the end of the calling expression, so resultOf has to
    // finish the task within that same expression.
    Picker picker()
    {
        return Picker({fileDialogs, [] { return std::string("/home/me/Downloads"); }, kScheme, {}},
                      *words);
    }

    QTemporaryDir dir;
    int images = 0;
    std::shared_ptr<FakeFileDialogs> fileDialogs = std::make_shared<FakeFileDialogs>();
};

TEST_F(PickerTest, ReadsTheShareLinkOfAQrImage)
{
    // The blanks are part of the encoded text, so the match below also proves that trimming
    // happens after decoding.
    fileDialogs->image = qrImage(" vmess://eyJhZGQiOiJ4In0= ");
    EXPECT_EQ(resultOf(picker().pickerConfigQRCode()), "vmess://eyJhZGQiOiJ4In0=");
}

TEST_F(PickerTest, RefusesAnImageWithoutAProfileLink)
{
    fileDialogs->image = qrImage("just some words");
    try {
        resultOf(picker().pickerConfigQRCode());
        FAIL() << "expected a MessageException";
    } catch (const common::MessageException& error) {
        EXPECT_EQ(error.message(), "Please upload a valid QR code");
    }
    // An image that cannot be loaded raises the same exception type as a readable code without a
    // link.
    fileDialogs->image = dir.filePath("missing.png").toStdString();
    EXPECT_THROW(resultOf(picker().pickerConfigQRCode()), common::MessageException);
}

TEST_F(PickerTest, CancellingGivesNone)
{
    EXPECT_EQ(resultOf(picker().pickerConfigQRCode()), std::nullopt);
    EXPECT_EQ(resultOf(picker().pickerFile()), std::nullopt);
    // Two dialogs were opened but one folder is recorded, since the image dialog takes no start
    // folder.
    EXPECT_EQ(fileDialogs->startFolders, std::vector<std::string>{"/home/me/Downloads"});
}

TEST_F(PickerTest, ReadsPickedFileBytes)
{
    QFile file(dir.filePath("a.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the data begins with a zero byte; without it QByteArray would
    // stop there and be empty.
    file.write(QByteArray("\x00\xff", 2));
    file.close();
    EXPECT_EQ(resultOf(Picker::readPickedFileBytes(file.fileName().toStdString())),
              QByteArray("\x00\xff", 2));
    EXPECT_THROW(resultOf(Picker::readPickedFileBytes(dir.filePath("none").toStdString())),
                 std::runtime_error);
}

TEST_F(PickerTest, SavesBytesWhereAFileWasChosen)
{
    struct Case {
        const char* name;
        std::optional<std::string> location;
        bool written;
    };
    // Neither "new" nor "folder" exists at first, so the first row also requires saveFile to
    // create them.
    const QString target = dir.filePath("new/folder/a.har");
    const Case cases[] = {
        {"a file in a new folder", QUrl::fromLocalFile(target).toString().toStdString(), true},
        {"not a file", "content://documents/7", false},
        {"cancelled", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier row wrote, so that the existence check speaks for the current row
        // alone.
        QFile::remove(target);
        fileDialogs->saveLocation = c.location;
        // The chosen location comes back unchanged even when no local file is written, as with the
        // content URI.
        EXPECT_EQ(resultOf(picker().saveFile("a.har", QByteArray("{\"log\":{}}"))), c.location);
        EXPECT_EQ(QFile::exists(target), c.written);
        if (c.written) {
            EXPECT_EQ(test_support::readFile(target), QByteArray("{\"log\":{}}"));
        }
    }
    EXPECT_EQ(fileDialogs->savedNames.back(), "a.har");
    EXPECT_EQ(fileDialogs->startFolders.back(), "/home/me/Downloads");
}

TEST_F(PickerTest, SavingAFileLeavesNoScratchFileBehind)
{
    const QString target = dir.filePath("chosen.zip");
    const std::optional<std::string> choices[] = {
        QUrl::fromLocalFile(target).toString().toStdString(), std::nullopt};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.value_or("cancelled"));
        // Created again in each round, because saving from a path removes the source whether the
        // dialog was confirmed or cancelled.
        const QString scratch = dir.filePath("backup.zip");
        QFile file(scratch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK");
        file.close();
        fileDialogs->saveLocation = choice;

        EXPECT_EQ(resultOf(picker().saveFile("Ombrel_backup.zip", scratch.toStdString())), choice);
        EXPECT_FALSE(QFile::exists(scratch));
    }
    // The cancelled round came last, so this also shows that it left the earlier saved file alone.
    EXPECT_EQ(test_support::readFile(target), QByteArray("PK"));
    EXPECT_EQ(fileDialogs->savedNames.back(), "Ombrel_backup.zip");
    // The dialog is still set to cancel here, yet a missing source is reported as an exception and
    // not as nullopt.
    EXPECT_THROW(resultOf(picker().saveFile("x.zip", dir.filePath("gone").toStdString())),
                 std::runtime_error);
}

} // namespace
