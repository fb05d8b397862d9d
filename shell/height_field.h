#pragma once
// The height field: a multi-line text field that never holds more than
// three characters, whose change notification runs the height entry pass.

#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace tarvel {

class HeightField : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int Limit = 3;

    explicit HeightField(QWidget* parent = nullptr);

    std::string text() const;
    // Writes a different text (the notification runs inside this call);
    // writing the text the field already holds raises nothing.
    void replaceText(const std::string& text);
    // Called for every change of the text, typed, pasted or written.
    void setChangeNotification(std::function<void()> notify) { notify_ = std::move(notify); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int roomFor() const;  // characters that may still be added
    void contentsChanged();

    std::function<void()> notify_;
    QString lastSeen_;
};

}  // namespace tarvel
