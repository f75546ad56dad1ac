#include "QueryDef.h"
