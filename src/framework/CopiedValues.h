#pragma once

class NameValueList;
class TKXDBObject;

// Gives a copy the lines of its source as stored values, the way a project load reads them. A setter that
// derives one value from another (a U-value from the table entry chosen, the values a type fixes) would
// otherwise override a copied value with its own: the copy would not hold what its source holds, nor what
// the saved copy gives when the project is opened again.
void loadCopiedValues(TKXDBObject *copy, const NameValueList &lines);
