#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <map>

class QAbstractItemModel;

namespace velk {
class Screen;
}

/// Typed handles on the named objects of a scene. A controller declares them as members,
/// `ui::Label title{this, "Title"};`, and they are bound before its `start` runs.
/// What is set through a handle never counts as a user's edit.
namespace velk::ui {

class Object {
public:
    /// `path` is an object name or a path "A/B". A scene that lacks it fails to load. When A is a popup whose
    /// content is made on first showing, B is bound then, and its lack is reported then; using the handle
    /// before makes the content.
    Object(Screen* screen, QString path);
    /// A handle on an item that is already at hand, such as a row.
    explicit Object(QQuickItem* item) : m_item(item) {}
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object's own flag, whether or not its parents are shown.
    bool shown() const;
    void setShown(bool shown) const;
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    /// A control's own flag: out of play, it looks it even under a scene that covers its own.
    void setAvailable(bool available) const { set("available", available); }

    QQuickItem* item() const;
    QVariant get(const char* property) const;
    /// Replaces the property's value, and its binding if it has one.
    void set(const char* property, const QVariant& value) const;

protected:
    void call(const char* function) const;
    /// Runs `again` whenever the screen's texts change language, in place of what it ran before for
    /// `what`; empty, forgets it.
    void followLanguage(const char* what, std::function<void()> again) const;
    /// Sets `property` to what `make` makes, and again after each change of language.
    template <class Value>
    void compose(const char* property, std::function<Value()> make) const
    {
        const auto show = [this, property, make = std::move(make)] { set(property, QVariant(make())); };
        show();
        followLanguage(property, show);
    }
    /// Sets `property` to a value that stays as it is, such as a name.
    void setFixed(const char* property, const QVariant& value) const
    {
        followLanguage(property, {});
        set(property, value);
    }

private:
    friend class velk::Screen;

    void retranslate() const;
    /// Waits for the host that `m_path` names in `root`, when that host makes its content later.
    bool awaitHost(const QQuickItem* root);
    bool awaitsHost() const;

    QPointer<Screen> m_screen;
    QString m_path;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_host; ///< Set while the content that holds the item is still to be made.
    mutable std::map<QByteArray, std::function<void()>> m_again;
};

/// Anything with a `text`: a label, a button, a popup's message.
class Label : public Object {
public:
    using Object::Object;
    QString text() const { return get("text").toString(); }
    /// A text that stays as it is, such as a name.
    void setText(const QString& text) const { setFixed("text", text); }
    /// A text made from translations, dates or counts: `make` makes it again after a change of language.
    void compose(std::function<QString()> make) const { Object::compose("text", std::move(make)); }
};

class Field : public Label {
public:
    using Label::Label;
    /// The text as the field's filter displays it; `text` is the raw one.
    QString shownText() const { return get("shownText").toString(); }
    QString placeholder() const { return get("placeholder").toString(); }
    void setPlaceholder(const QString& text) const { setFixed("placeholder", text); }
    void setLabel(const QString& text) const { setFixed("label", text); }
    void composeLabel(std::function<QString()> make) const { Object::compose("label", std::move(make)); }
    void clear() const { setText(""); }
    void focus() const { call("startEditing"); }
};

class Choice : public Object {
public:
    using Object::Object;
    QStringList options() const { return get("options").toStringList(); }
    /// Options that stay as they are, such as names. Also selects the first option.
    void setOptions(const QStringList& options) const;
    /// Options made from translations: `make` makes them again after a change of language, which keeps
    /// the option chosen. Also selects the first option.
    void composeOptions(std::function<QStringList()> make) const;
    int index() const { return get("index").toInt(); }
    void setIndex(int index) const { set("index", index); }
    QString text() const { return options().value(index()); }
    void setLabel(const QString& text) const { setFixed("label", text); }
    void composeLabel(std::function<QString()> make) const { Object::compose("label", std::move(make)); }
};

class Toggle : public Label {
public:
    using Label::Label;
    bool isOn() const { return get("checked").toBool(); }
    void setOn(bool on) const { set("checked", on); }
};

class Picture : public Object {
public:
    using Object::Object;
    QImage image() const { return get("image").value<QImage>(); }
    void setImage(const QImage& image) const { set("image", image); }
};

/// A list, a grid or a scrolling column.
class List : public Object {
public:
    using Object::Object;
    /// The rows are drawn again after a change of language, since their roles may read translations.
    void setModel(QAbstractItemModel* model) const;
    void scrollToTop() const { call("scrollToTop"); }
};

struct Rule {
    const Object& mark;
    bool holds;
};

/// Shows the error mark of each rule that does not hold and hides the others. True when all hold.
bool markFaults(std::initializer_list<Rule> rules);

} // namespace velk::ui
