#pragma once

/** The factory programs as an XML document, compiled into the plug-in: plain ASCII text
    followed by a zero byte. The text is kept in processor/FactoryPresets.xml. */
extern const char FactoryPresetsXml[];

/** The number of bytes of FactoryPresetsXml before its terminating zero. */
extern const int FactoryPresetsXmlSize;
