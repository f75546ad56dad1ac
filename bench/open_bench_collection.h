#pragma once

#include <QString>

// A collection file of `entries` main entries, each with one meaning and one attribute
// assignment, made through NewLocalDB and the database layer; made once and kept at its path.
QString benchCollection(const QString& path, int entries);
