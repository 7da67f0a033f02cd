#pragma once

#include <string>

#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace engine {

class EditBoxDelegate;
class Touch;

/// A one-box text field. A tap on it (finger down and up inside the box) begins editing
/// and gives it the text focus; typed text arrives through typeText, as a phone keyboard
/// reports it. The shown text is masked with one '*' per character in password mode;
/// getText always gives the real text. Anchored at its centre.
class EditBox : public Node {
public:
    enum class InputMode { Any, SingleLine };
    /// Password masks the shown text; Sensitive asks for no suggestions or autocorrection.
    enum class InputFlag { Normal, Password, Sensitive };
    enum class ReturnType { Default, Done };

    /// `background` (a Scale9Sprite as a rule, or null) is stretched to the box's size.
    static EditBox* create(const Size& size, Node* background);
    bool init() override;
    ~EditBox() override;
    std::string getDescription() const override { return "EditBox"; }
    /// ` text="..."` as shown (masked in password mode), else ` placeholder="..."`;
    /// ` enabled=0` while disabled, ` editing=1` while it has the focus.
    void appendDumpAttributes(std::string& line) const override;

    // --- text
    /// Sets the text without telling the delegate; longer text is cut to the max length.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    /// What the box shows for its text: the text, or one '*' per character in password mode.
    std::string getDisplayedText() const;
    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceholder() const { return placeholder_; }
    /// In characters (UTF-8 code points); 0 or less means no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int getMaxLength() const { return maxLength_; }

    // --- look
    void setFont(const std::string& name, int size) { fontName_ = name; fontSize_ = size; }
    void setFontName(const std::string& name) { fontName_ = name; }
    void setFontSize(int size) { fontSize_ = size; }
    const std::string& getFontName() const { return fontName_; }
    int getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = color; }
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, int size) { placeholderFontName_ = name; placeholderFontSize_ = size; }
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    void setPlaceholderFontSize(int size) { placeholderFontSize_ = size; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    int getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderFontColor_ = color; }
    const Color3B& getPlaceholderFontColor() const { return placeholderFontColor_; }
    Node* getBackground() const { return background_.get(); }

    // --- keyboard
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    /// A disabled box claims no touch, takes no typing and loses the focus at once.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // --- editing
    bool isEditing() const;
    /// What a tap does: takes the focus (another box being edited ends first) and tells
    /// the delegate editing began. Nothing when disabled, off screen or already editing.
    void beginEditing();
    /// One keyboard session, as a phone reports it: editing begins (when not already),
    /// the text becomes `text` (cut to the max length; line breaks dropped in single-line
    /// mode) and the delegate hears it changed, then return, then editing ended, which
    /// gives the focus up. False, and nothing heard, when the box is disabled or off screen.
    bool typeText(const std::string& text);

    void onExit() override;

    EditBox() = default;

private:
    bool canEdit() const;
    bool containsWorldPoint(const Vec2& worldPoint) const;
    std::string fitted(const std::string& text) const;
    void endEditing();
    /// Gives the focus up without telling the delegate (leaving the scene, disabled, destroyed).
    void dropFocus();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    std::string fontName_;
    int fontSize_ = 0;
    Color3B fontColor_ = Color3B::white();
    std::string placeholderFontName_;
    int placeholderFontSize_ = 0;
    Color3B placeholderFontColor_{170, 170, 170};
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::Normal;
    ReturnType returnType_ = ReturnType::Default;
    bool enabled_ = true;
    EditBoxDelegate* delegate_ = nullptr;
    RefPtr<Node> background_;
    RefPtr<EventListener> touchListener_;
};

}  // namespace engine
