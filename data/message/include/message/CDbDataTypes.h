#pragma once

#include <message/CDbDataTypeNBit.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>
#include <message/CDbNestedArrays.h>
#include <message/CDbNumberArrays.h>
#include <message/CDbScalars.h>
#include <message/CDbTupleArrays.h>
