#include "platform/Checked.h"
