#pragma once
#include <QString>

// Sofisa's rejection motives, by group: the texts without their code.
namespace qelt::collection::MotivosSofisa {

enum TGrupoSofisa { gsEntradaRejeitada, gsBaixaRejeitada, gsInstrucaoRejeitada };

// The text of a motive code in a group (compared exactly); empty when the group lacks it.
QString Texto(TGrupoSofisa grupo, const QString& codigo);
// The codes of a group in the bank's order.
QStringList Codigos(TGrupoSofisa grupo);

} // namespace qelt::collection::MotivosSofisa
