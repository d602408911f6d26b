#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/EditorLayout.h"
#include "editor/EditorTextButton.h"
#include "editor/MainPanel.h"
#include "editor/Meter.h"
#include "editor/RotaryTick.h"

class GlimmerdeepAudioProcessor;

/**
    The editor's whole user interface: the panel artwork, fourteen rotary controls, five
    switches, the menu and program buttons, the program name, the category box, the two
    meters and the animated display.

    It is laid out once, in absolute rectangles of its 1024 x 1200 design space (the size of
    the background image, see EditorLayout), and never again: the editor window scales it as
    a whole. Every control of a parameter carries the parameter's ID as its component name
    and is bound to the parameter through JUCE's attachments, which move it on the message
    thread whenever the parameter changes, from the host, a program or a restored state.

    The echo time in milliseconds and in beats share one place; the beats switch decides
    which of the two is visible, whether it is clicked or set through its parameter.

    At work it explains itself: a small popup shows the value of the control under the
    mouse or last moved, and while help is on (from the menu) the help panel over the
    display explains the component under the mouse. The menu loads and saves program files,
    switches help and the display's animation, and lists the factory programs by category;
    the arrow buttons step through the programs, wrapping round at either end.

    The member order matters: members are destroyed in reverse, so the attachments go before
    the controls they serve and the look-and-feels outlive the controls that use them.
*/
class EditorBase  : public juce::Component,
                    public juce::Button::Listener,
                    public juce::Label::Listener,
                    public juce::Slider::Listener,
                    public juce::ComboBox::Listener,
                    public juce::Timer
{
public:
    /** Builds every control for the processor, attached to its parameters. */
    explicit EditorBase (GlimmerdeepAudioProcessor& processor);
    ~EditorBase() override;

    //==============================================================================
    /** Shows the value popup and, while help is on, the help panel for the component the
        mouse enters; this panel hears the mouse events of every component inside it. */
    void mouseEnter (const juce::MouseEvent& event) override;
    /** Hides the value popup and the help panel whenever the mouse leaves a component. */
    void mouseExit (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    void sliderValueChanged (juce::Slider* slider) override;
    void labelTextChanged (juce::Label* label) override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;
    void timerCallback() override;

    //==============================================================================
    /** Shows a control's value and unit in the popup, just above the control. Components
        without a parameter (the display, the menu and program buttons, the category box,
        the program name, the meters) leave the popup as it is. */
    void showValue (juce::Component* component);

    /** Carries out a choice from the editor menu: the item ID, or 0 when the menu was closed
        without one. Called by JUCE with the editor held by a weak reference, so a menu that
        outlives its editor arrives here with null and does nothing. */
    static void menuCallback (int result, EditorBase* editor);

    /** Opens the dialog for loading a program file ("*.pgm"), starting in the home folder.
        It returns at once; the chosen file is loaded when the dialog closes. A dialog opened
        before and still open is closed, and its choice is never acted on. */
    void loadProgram();

    /** Opens the dialog for saving the current program to a file, like loadProgram. */
    void saveProgram();

    /** What the load dialog does with its result: applies the program the file holds. An
        empty file name (a cancelled dialog) and files that cannot be read or hold no XML
        change nothing. */
    void loadChosenFile (const juce::File& chosenFile);

    /** What the save dialog does with its result: writes the current program to the file,
        under exactly that name. An empty file name (a cancelled dialog) writes nothing. */
    void saveChosenFile (const juce::File& chosenFile);

    /** Fills the editor menu afresh: the file and display items with their ticks, and the
        factory programs by category under their current names. */
    void buildMenu();

    /** The editor menu as it was last built. */
    const juce::PopupMenu& getMenu() const noexcept     { return mainMenu; }

private:
    //==============================================================================
    // Members in the order their lifetimes need (see the class comment); the two design
    // dimensions are public for the editor window, which scales the interface by them.
    std::unique_ptr<juce::FileChooser> fileChooser;

public:
    /** The design size: the background image's size in pixels (1024 x 1200). */
    int baseWidth = 0, baseHeight = 0;

private:
    GlimmerdeepAudioProcessor& processor;

    juce::Image backgroundImage,
                bounceOffImage, bounceOnImage,
                menuImage, menuDownImage,
                presetDownImage, presetDownPressedImage,
                presetUpImage, presetUpPressedImage,
                dryOnImage, dryOffImage,
                switchOffImage, switchOnImage,
                beatsOnImage, beatsOffImage,
                beatOverlayImage;

    juce::Slider highCutSlider, highDampSlider, decaySlider, echoDelaySlider, echoBeatsSlider,
                 echoFeedbackSlider, echoGainSlider, lowCutSlider, lowDampSlider, spreadSlider,
                 pitchSlider, preDelaySlider, drySlider, wetSlider;

    juce::ImageButton echoBounceSwitch, menuButton, presetDownButton, presetUpButton,
                      dryToggleSwitch, crossOverSwitch, monoSwitch, beatsSwitch;

    juce::ComboBox categoryBox;

    juce::PopupMenu mainMenu;
    juce::PopupMenu categoryMenus[3];

    /** The value popup shown above a control; hidden until there is a value to show. */
    juce::Label valueLabel;

    std::unique_ptr<Meter> leftMeter, rightMeter;
    std::unique_ptr<MainPanel> mainPanel;

    std::unique_ptr<RotaryTick> rotaryLook;
    std::unique_ptr<EditorTextButton> textLook;

    bool showHelp = false;

    juce::Label programNameLabel;

    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> comboBoxAttachments;

    //==============================================================================
    /** Sets up one rotary control: style, look, sweep, name, place (x, y in design pixels)
        and its attachment to the parameter with the given ID. */
    void setupSlider (juce::Slider& slider, const juce::String& parameterID, int x, int y);

    /** Images, behaviour, place and attachment of a switch, named after its parameter. */
    void setupSwitch (juce::ImageButton& button, const EditorLayout::ButtonPlace& place,
                      const juce::Image& offImage, const juce::Image& onImage);

    /** Images, overlay colour under the mouse, name and place of a plain (non-toggling) button. */
    void setupButton (juce::ImageButton& button, const EditorLayout::ButtonPlace& place,
                      const juce::Image& normalImage, const juce::Image& downImage,
                      juce::Colour overlayUnderMouse);

    /** Shows the echo-time control of the unit the beats switch selects and hides the other. */
    void showEchoTimeControlFor (bool echoInBeats);

    /** Builds the editor menu and shows it against the menu button; its result arrives
        later in menuCallback. */
    void showMenu();

    /** Steps to the program before or after the current one, wrapping round at either end. */
    void stepProgram (int step);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorBase)
};
