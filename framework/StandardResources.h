#pragma once

// The framework's identifiers. They are macros because the resource compiler reads them too.

#define ID_HELP 0xE146

#define IDS_APP_TITLE 0xE000  // Optional, and the application's to define.
#define IDS_OUT_OF_MEMORY 0xF023
#define IDS_HELP_FAILED 0xF107
#define IDS_INTERNAL_ERROR 0xF108
