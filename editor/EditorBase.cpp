#include "editor/EditorBase.h"

#include "editor/LayoutRectangles.h"
#include "editor/ValueText.h"
#include "processor/GlimmerdeepAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <EditorResources.h>

namespace
{
    namespace ID = ParameterIds;
    namespace Layout = EditorLayout;
    using Attachments = juce::AudioProcessorValueTreeState;

    //==============================================================================
    // Colours of the panel's own elements, ARGB.

    /** The rotary pointer: a dark grey body with a black stripe, clear on the light knobs. */
    const juce::Colour pointerBodyColour   { 0xff404040 };
    const juce::Colour pointerStripeColour { 0xff000000 };

    /** The light scheme of the menus and the category box: warm grey, dark red text, the
        item under the mouse white with bright red text. */
    const juce::Colour menuBackgroundColour       { 0xffe3e3d7 };
    const juce::Colour menuHighlightColour        { 0xffffffff };
    const juce::Colour menuTextColour             { 0xff500000 };
    const juce::Colour menuHighlightedTextColour  { 0xffff2828 };
    const juce::Colour comboArrowColour           { 0xff000000 };

    /** The program name, dark red on its light field, also while it is being typed. */
    const juce::Colour programNameColour { 0xff8b0000 };

    /** The value popup: dark red at three quarters opacity, so the knob shows through. */
    const juce::Colour valuePopupColour { 0xc0601010 };

    /** A faint lightening of the menu key and a faint shading of the program arrows while
        the mouse is over them. */
    const juce::Colour menuButtonHoverOverlay   { 0x20ffffff };
    const juce::Colour presetButtonHoverOverlay { 0x204f4f4f };

    //==============================================================================
    constexpr float programNameFontHeight = 28.0f;     // pixels
    constexpr float valuePopupFontHeight = 28.0f;      // pixels
    constexpr int valuePopupWidth = 128, valuePopupHeight = 32;

    /** How often the program-name field looks for a program or state applied elsewhere. */
    constexpr int programNameRefreshMs = 100;

    /** The category box's items, in the order of the parameter's values 0, 5 and 10. */
    constexpr const char* categoryNames[] = { "Halls", "Spaces", "Effects" };

    const juce::String programNameComponentName { "programName" };
    const juce::String mainPanelComponentName { "MainPanel" };
    const juce::String leftMeterComponentName { "leftMeter" };
    const juce::String rightMeterComponentName { "rightMeter" };

    /** The popup's centre lies this far above the top edge of the control it describes, so
        the popup sits just above the control and never covers it. */
    constexpr int valuePopupRaise = 22;     // pixels

    //==============================================================================
    /** The editor menu's item IDs; a factory program i has the ID firstProgramItemId + i. */
    enum MenuItemId
    {
        loadProgramItemId = 1,
        saveProgramItemId = 2,
        displayHelpItemId = 5,
        animatedItemId = 6,
        firstProgramItemId = 10
    };

    /** The program-file dialogs: their titles, where they start, the files they offer. */
    const juce::String loadDialogTitle { "Please select the file you want to LOAD..." };
    const juce::String saveDialogTitle { "Please choose the file to SAVE..." };
    const juce::String programFilePattern { "*.pgm" };

    juce::File programFileFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }

    //==============================================================================
    Layout::Box rotaryPlace (const char* parameterID)
    {
        for (const auto& place : Layout::rotaries)
            if (juce::String (place.parameterId) == parameterID)
                return place.bounds;

        jassertfalse;
        return {};
    }

    /** An embedded image, decoded once per process: a second editor takes it from JUCE's cache. */
    juce::Image embeddedImage (const char* data, int size)
    {
        return juce::ImageCache::getFromMemory (data, size);
    }
}

//==============================================================================
EditorBase::EditorBase (GlimmerdeepAudioProcessor& processorToControl)
    : processor (processorToControl)
{
    using namespace EditorResources;

    backgroundImage        = embeddedImage (background_png,        background_pngSize);
    bounceOffImage         = embeddedImage (bounceOff_png,         bounceOff_pngSize);
    bounceOnImage          = embeddedImage (bounceOn_png,          bounceOn_pngSize);
    menuImage              = embeddedImage (menu_png,              menu_pngSize);
    menuDownImage          = embeddedImage (menuDown_png,          menuDown_pngSize);
    presetDownImage        = embeddedImage (presetDown_png,        presetDown_pngSize);
    presetDownPressedImage = embeddedImage (presetDownPressed_png, presetDownPressed_pngSize);
    presetUpImage          = embeddedImage (presetUp_png,          presetUp_pngSize);
    presetUpPressedImage   = embeddedImage (presetUpPressed_png,   presetUpPressed_pngSize);
    dryOnImage             = embeddedImage (dryOn_png,             dryOn_pngSize);
    dryOffImage            = embeddedImage (dryOff_png,            dryOff_pngSize);
    switchOffImage         = embeddedImage (switchOff_png,         switchOff_pngSize);
    switchOnImage          = embeddedImage (switchOn_png,          switchOn_pngSize);
    beatsOnImage           = embeddedImage (beatsOn_png,           beatsOn_pngSize);
    beatsOffImage          = embeddedImage (beatsOff_png,          beatsOff_pngSize);
    beatOverlayImage       = embeddedImage (beatOverlay_png,       beatOverlay_pngSize);

    // The background's size is the design size; everything else is placed inside it.
    baseWidth = backgroundImage.getWidth();
    baseHeight = backgroundImage.getHeight();

    rotaryLook = std::make_unique<RotaryTick>();
    rotaryLook->setColour (juce::Slider::thumbColourId, pointerBodyColour);
    rotaryLook->setColour (juce::Slider::trackColourId, pointerStripeColour);

    textLook = std::make_unique<EditorTextButton>();
    textLook->setColour (juce::PopupMenu::backgroundColourId, menuBackgroundColour);
    textLook->setColour (juce::PopupMenu::highlightedBackgroundColourId, menuHighlightColour);
    textLook->setColour (juce::PopupMenu::textColourId, menuTextColour);
    textLook->setColour (juce::PopupMenu::highlightedTextColourId, menuHighlightedTextColour);
    textLook->setColour (juce::ComboBox::backgroundColourId, menuBackgroundColour);
    textLook->setColour (juce::ComboBox::textColourId, menuTextColour);
    textLook->setColour (juce::ComboBox::arrowColourId, comboArrowColour);

    // Made now, shown later: it is added after the controls below it in the panel.
    mainPanel = std::make_unique<MainPanel> (processor);

    auto rotary = [this] (juce::Slider& slider, const char* parameterID)
    {
        const auto place = rotaryPlace (parameterID);
        setupSlider (slider, parameterID, place.x, place.y);
    };

    rotary (highCutSlider,      ID::highCut);
    rotary (highDampSlider,     ID::highDamp);
    rotary (decaySlider,        ID::decay);
    rotary (echoDelaySlider,    ID::echoDelay);
    rotary (echoBeatsSlider,    ID::echoDelayBeats);
    rotary (echoFeedbackSlider, ID::echoFeedback);
    rotary (echoGainSlider,     ID::echoGain);
    rotary (lowCutSlider,       ID::lowCut);
    rotary (lowDampSlider,      ID::lowDamp);
    rotary (spreadSlider,       ID::spread);
    rotary (pitchSlider,        ID::pitch);
    rotary (preDelaySlider,     ID::preDelay);

    setupSwitch (echoBounceSwitch, Layout::echoBounceSwitch, bounceOffImage, bounceOnImage);
    setupSwitch (crossOverSwitch,  Layout::crossOverSwitch,  switchOffImage, switchOnImage);
    setupSwitch (monoSwitch,       Layout::monoSwitch,       switchOffImage, switchOnImage);
    setupSwitch (dryToggleSwitch,  Layout::dryToggleSwitch,  dryOffImage,    dryOnImage);

    rotary (drySlider, ID::dry);
    rotary (wetSlider, ID::wet);

    leftMeter = std::make_unique<Meter> (processor, 0);
    leftMeter->setBounds (Layout::toRectangle (Layout::leftMeter));
    leftMeter->setName (leftMeterComponentName);
    addAndMakeVisible (*leftMeter);

    rightMeter = std::make_unique<Meter> (processor, 1);
    rightMeter->setBounds (Layout::toRectangle (Layout::rightMeter));
    rightMeter->setName (rightMeterComponentName);
    addAndMakeVisible (*rightMeter);

    programNameLabel.setColour (juce::Label::textColourId, programNameColour);
    programNameLabel.setColour (juce::Label::textWhenEditingColourId, programNameColour);
    programNameLabel.setJustificationType (juce::Justification::centred);
    programNameLabel.setEditable (true, false, false);
    // The look draws the name in the embedded face; this font is the one the name is typed in.
    programNameLabel.setFont (juce::Font (programNameFontHeight, juce::Font::plain));
    programNameLabel.setText (processor.programName.get(), juce::dontSendNotification);
    programNameLabel.setBounds (Layout::toRectangle (Layout::programName));
    programNameLabel.addListener (this);
    programNameLabel.setLookAndFeel (textLook.get());
    programNameLabel.setName (programNameComponentName);
    addAndMakeVisible (programNameLabel);

    setupButton (menuButton,       Layout::menuButton,       menuImage,       menuDownImage,          menuButtonHoverOverlay);
    setupButton (presetUpButton,   Layout::presetUpButton,   presetUpImage,   presetUpPressedImage,   presetButtonHoverOverlay);
    setupButton (presetDownButton, Layout::presetDownButton, presetDownImage, presetDownPressedImage, presetButtonHoverOverlay);

    // The box shows the category of the current settings; its attachment selects that item,
    // and nothing else does, so opening the editor changes no parameter.
    for (int i = 0; i < (int) std::size (categoryNames); ++i)
        categoryBox.addItem (categoryNames[i], i + 1);

    categoryBox.setJustificationType (juce::Justification::centred);
    comboBoxAttachments.add (new Attachments::ComboBoxAttachment (processor.parameters, ID::category, categoryBox));
    categoryBox.setLookAndFeel (textLook.get());
    categoryBox.setBounds (Layout::toRectangle (Layout::categoryBox));
    categoryBox.addListener (this);
    categoryBox.setName (ID::category);
    addAndMakeVisible (categoryBox);

    mainPanel->setBounds (Layout::toRectangle (Layout::display));
    mainPanel->setName (mainPanelComponentName);
    addAndMakeVisible (*mainPanel);

    setupSwitch (beatsSwitch, Layout::beatsSwitch, beatsOffImage, beatsOnImage);
    showEchoTimeControlFor (beatsSwitch.getToggleState());

    // Every mouse event inside the editor, whichever control it is for, reaches this panel.
    addMouseListener (this, true);

    valueLabel.setColour (juce::Label::backgroundColourId, valuePopupColour);
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setInterceptsMouseClicks (false, false);     // never takes the mouse from a control
    addAndMakeVisible (valueLabel);
    valueLabel.setVisible (false);
    valueLabel.setFont (juce::Font (valuePopupFontHeight, juce::Font::plain));
    valueLabel.setSize (valuePopupWidth, valuePopupHeight);

    startTimer (programNameRefreshMs);
}

EditorBase::~EditorBase()
{
    // Nothing may still use the two looks when they are destroyed with the members below:
    // not the desktop, not this panel, not an open menu, not a control.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
    juce::PopupMenu::dismissAllActiveMenus();
    mainMenu.setLookAndFeel (nullptr);

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

//==============================================================================
void EditorBase::setupSlider (juce::Slider& slider, const juce::String& parameterID, int x, int y)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setLookAndFeel (rotaryLook.get());
    slider.setRotaryParameters (juce::degreesToRadians (Layout::rotaryStartDegrees),
                                juce::degreesToRadians (Layout::rotaryEndDegrees),
                                true);
    slider.setName (parameterID);
    addAndMakeVisible (slider);
    slider.setBounds (x, y, Layout::rotarySize, Layout::rotarySize);
    slider.addListener (this);

    // The attachment gives the slider the parameter's range, value and texts, wraps drags in
    // change gestures, and returns the knob to the parameter's default on a double-click.
    sliderAttachments.add (new Attachments::SliderAttachment (processor.parameters, parameterID, slider));
}

void EditorBase::setupSwitch (juce::ImageButton& button, const Layout::ButtonPlace& place,
                              const juce::Image& offImage, const juce::Image& onImage)
{
    // Off shows the off face, also under the mouse; pressed or on shows the lit face. The
    // whole rectangle takes clicks.
    button.setImages (true, true, true,
                      offImage, 1.0f, {},
                      offImage, 1.0f, {},
                      onImage,  1.0f, {},
                      0.0f);
    button.setClickingTogglesState (true);
    button.setToggleState (true, juce::dontSendNotification);
    button.setBounds (Layout::toRectangle (place.bounds));
    button.setName (place.name);
    button.addListener (this);
    addAndMakeVisible (button);

    // The attachment turns the switch on for a value of 0.5 or more and off below, telling
    // this panel when that changes the switch; a click sets the parameter to 1 or 0.
    buttonAttachments.add (new Attachments::ButtonAttachment (processor.parameters, place.name, button));
}

void EditorBase::setupButton (juce::ImageButton& button, const Layout::ButtonPlace& place,
                              const juce::Image& normalImage, const juce::Image& downImage,
                              juce::Colour overlayUnderMouse)
{
    button.setImages (true, true, false,
                      normalImage, 1.0f, {},
                      normalImage, 1.0f, overlayUnderMouse,
                      downImage,   1.0f, {},
                      0.0f);
    button.setClickingTogglesState (false);
    button.addListener (this);
    button.setBounds (Layout::toRectangle (place.bounds));
    button.setName (place.name);
    addAndMakeVisible (button);
}

void EditorBase::showEchoTimeControlFor (bool echoInBeats)
{
    // The two echo-time controls share one place: exactly one of them is ever visible.
    echoDelaySlider.setVisible (! echoInBeats);
    echoBeatsSlider.setVisible (echoInBeats);
}

//==============================================================================
void EditorBase::mouseEnter (const juce::MouseEvent& event)
{
    auto* component = event.eventComponent;
    const auto name = component != nullptr ? component->getName() : juce::String();
    auto& helpPanel = mainPanel->infoPanel;

    if (name.isNotEmpty())
    {
        showValue (component);

        if (showHelp)
        {
            helpPanel.showHelp (name);
            helpPanel.setVisible (true);
        }
    }

    // The category box's own text field has no name: entering it from the box, whose exit
    // has just hidden the panel, shows the box's help again.
    if (showHelp && categoryBox.isMouseOverOrDragging (true))
        helpPanel.setVisible (true);
}

void EditorBase::mouseExit (const juce::MouseEvent&)
{
    valueLabel.setVisible (false);
    mainPanel->infoPanel.setVisible (false);
}

void EditorBase::showValue (juce::Component* component)
{
    if (component == nullptr)
        return;

    const auto name = component->getName();

    static const juce::StringArray namesWithoutValue { mainPanelComponentName, Layout::presetUpButton.name,
                                                       Layout::presetDownButton.name, Layout::menuButton.name,
                                                       ID::category, programNameComponentName };

    if (name.isEmpty() || namesWithoutValue.contains (name))
        return;

    // Only controls of a parameter have a value to show; the meters have none.
    auto* parameter = processor.parameters.getParameter (name);

    if (parameter == nullptr)
        return;

    // The value in the parameter's own units, taken from the parameter itself: while it
    // announces a change on this thread, its attachment moves the control (and so calls
    // this) before the tree's raw value has caught up.
    const auto value = parameter->convertFrom0to1 (parameter->getValue());

    valueLabel.setText (ValueText::forControl (name, parameter->getLabel(), value), juce::dontSendNotification);
    valueLabel.setCentrePosition (component->getX() + component->getWidth() / 2,
                                  component->getY() - valuePopupRaise);
    valueLabel.setVisible (true);
}

//==============================================================================
void EditorBase::paint (juce::Graphics& g)
{
    g.drawImageAt (backgroundImage, 0, 0);

    // While the echo runs in beats, a second, dotted scale rings the echo-time knob.
    if (beatsSwitch.getToggleState())
        g.drawImageAt (beatOverlayImage, Layout::beatOverlay.x, Layout::beatOverlay.y);
}

void EditorBase::sliderValueChanged (juce::Slider* slider)
{
    // Whoever moved the knob, the mouse, the host or a program, its new value shows.
    showValue (slider);

    // A still display follows the controls; an animated one repaints itself.
    if (! processor.animateDisplay.load())
        mainPanel->repaint();
}

void EditorBase::labelTextChanged (juce::Label* label)
{
    if (label == &programNameLabel)
        processor.changeProgramName (processor.currentProgram.load(), label->getText());
}

void EditorBase::buttonClicked (juce::Button* button)
{
    // A switch shows its new state; the plain buttons have no value.
    showValue (button);

    if (button == &menuButton)
    {
        showMenu();
    }
    else if (button == &presetDownButton)
    {
        stepProgram (-1);
    }
    else if (button == &presetUpButton)
    {
        stepProgram (+1);
    }
    else if (button == &beatsSwitch)
    {
        repaint();      // the beat scale around the echo-time knob
        showEchoTimeControlFor (beatsSwitch.getToggleState());
    }

    // The other switches need nothing more: their attachments set their parameters.
}

void EditorBase::comboBoxChanged (juce::ComboBox*)
{
    // The category parameter follows the box through its attachment; the help panel makes
    // way for the choice.
    if (showHelp)
        mainPanel->infoPanel.setVisible (false);
}

void EditorBase::timerCallback()
{
    // A program switch, a restored state or a loaded program file may have renamed the
    // current program on another thread. The flag is cleared before the name is read, so a
    // change made after that is shown on a later tick.
    if (processor.programChanged.exchange (false))
    {
        programNameLabel.setText (processor.programName.get(), juce::dontSendNotification);
        valueLabel.setVisible (false);
    }
}

//==============================================================================
void EditorBase::stepProgram (int step)
{
    const auto numPrograms = processor.getNumPrograms();
    const auto current = processor.currentProgram.load();
    int target;

    if (step < 0)
        target = (current <= 0 ? numPrograms : current) - 1;
    else
        target = current + 1 >= numPrograms ? 0 : current + 1;

    // Beyond the last program (a program file may name one) down finds nothing to select;
    // up starts again at the first.
    processor.setCurrentProgram (target);

    // The controls the new program moved have each shown their value: none of them is the
    // one the mouse is on.
    valueLabel.setVisible (false);
    mainPanel->repaint();
}

void EditorBase::showMenu()
{
    buildMenu();
    mainMenu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea (menuButton.getScreenBounds()),
                            juce::ModalCallbackFunction::forComponent (menuCallback, this));
}

void EditorBase::buildMenu()
{
    mainMenu.setLookAndFeel (textLook.get());

    for (auto& categoryMenu : categoryMenus)
        categoryMenu.clear();

    // The programs are sorted by category: a program whose category rises above every one
    // before it starts the next sub-menu, and the last sub-menu takes the rest.
    const auto& bank = *processor.factoryPresets;
    const int lastCategoryMenu = (int) std::size (categoryMenus) - 1;
    auto highestCategory = bank.getPresetCategory (0);
    int menuIndex = 0;

    for (int i = 0; i < processor.getNumPrograms(); ++i)
    {
        const auto category = bank.getPresetCategory (i);

        if (category > highestCategory && menuIndex < lastCategoryMenu)
            ++menuIndex;

        categoryMenus[menuIndex].addItem (firstProgramItemId + i, bank.getProgramName (i), true, false);
        highestCategory = juce::jmax (highestCategory, category);
    }

    mainMenu.clear();
    mainMenu.addItem (loadProgramItemId, "Load Program", true, false);
    mainMenu.addItem (saveProgramItemId, "Save Program", true, false);
    mainMenu.addItem (displayHelpItemId, "Display Help", true, showHelp);
    mainMenu.addItem (animatedItemId, "Animated", true, processor.animateDisplay.load());
    mainMenu.addSeparator();

    for (int i = 0; i <= lastCategoryMenu; ++i)
        mainMenu.addSubMenu (categoryNames[i], categoryMenus[i], true);
}

void EditorBase::menuCallback (int result, EditorBase* editor)
{
    if (editor == nullptr)
        return;

    auto& processor = editor->processor;

    if (result >= firstProgramItemId)
    {
        // Forget the current program first, so that choosing it again restores its settings.
        processor.currentProgram = -1;
        processor.setCurrentProgram (result - firstProgramItemId);
        editor->programNameLabel.repaint();
        editor->mainPanel->repaint();
    }
    else if (result == loadProgramItemId)
    {
        editor->loadProgram();
        editor->mainPanel->repaint();
    }
    else if (result == saveProgramItemId)
    {
        editor->saveProgram();
    }
    else if (result == displayHelpItemId)
    {
        // Switched on, help shows from the next control the mouse enters.
        editor->showHelp = ! editor->showHelp;

        if (! editor->showHelp)
            editor->mainPanel->infoPanel.setVisible (false);
    }
    else if (result == animatedItemId)
    {
        // Announced as the host's automation would be, so the host and the engine hear it.
        auto* animate = processor.parameters.getParameter (ID::animate);
        const auto newValue = 1.0f - animate->getValue();
        animate->setValueNotifyingHost (newValue);
        processor.animateDisplay = newValue >= 0.5f;
    }

    if (editor->menuButton.getState() != juce::Button::buttonNormal)
        editor->menuButton.setState (juce::Button::buttonNormal);
}

//==============================================================================
void EditorBase::loadProgram()
{
    // A new dialog's chooser replaces the last one, whose handler then never runs.
    fileChooser = std::make_unique<juce::FileChooser> (loadDialogTitle, programFileFolder(), programFilePattern,
                                                       true, false, nullptr);
    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [this] (const juce::FileChooser& chooser) { loadChosenFile (chooser.getResult()); });
}

void EditorBase::saveProgram()
{
    // JUCE's own file browser, which Linux users get without zenity or kdialog, lists
    // neither files nor folders unless it may select files.
    fileChooser = std::make_unique<juce::FileChooser> (saveDialogTitle, programFileFolder(), programFilePattern,
                                                       true, false, nullptr);
    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                              [this] (const juce::FileChooser& chooser) { saveChosenFile (chooser.getResult()); });
}

void EditorBase::loadChosenFile (const juce::File& chosenFile)
{
    if (chosenFile.getFullPathName().isEmpty())
        return;

    // Any XML document's outer element is applied; the name field follows on the next tick.
    processor.loadProgramFile (chosenFile);
    programNameLabel.repaint();
}

void EditorBase::saveChosenFile (const juce::File& chosenFile)
{
    if (chosenFile.getFullPathName().isEmpty())
        return;

    // A failed write is not reported: the user sees no file where none could be made.
    processor.saveProgramFile (chosenFile);
}
