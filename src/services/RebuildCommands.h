#pragma once

#include <QString>

class QWidget;

namespace lexo::services {

class ServicesHubSession;

// The two rebuilds as the services overview and the replace window run them: each asks its two
// questions, shows its progress window, reports its completion, and logs a failure under the
// name of the window that ran it (nothing is written then). While another service runs, or
// without an open collection, they do nothing.
void GenerateMetaSearchIndex(ServicesHubSession& session, const QString& windowName, QWidget* parent);
void GenerateSortBegriff(ServicesHubSession& session, const QString& windowName, QWidget* parent);

} // namespace lexo::services
