#pragma once
// Words for a COM call that went wrong, for the error log: the system's text
// for an HRESULT, and what a control said when it raised an exception.
#include <ole2.h>

#include <string>

namespace jvlink::com {

// "<system text>（0x80040154）"; the number alone when the system has no text.
std::string HresultText(HRESULT hr);

// "<source>：<description>（0x80004005）" from the EXCEPINFO of DISP_E_EXCEPTION.
// Runs the deferred fill-in and frees the strings, so info is empty afterwards.
std::string TakeExceptionText(EXCEPINFO& info);

// Frees whatever strings info holds without reading them.
void ClearExceptionInfo(EXCEPINFO& info);

}  // namespace jvlink::com
