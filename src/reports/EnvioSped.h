#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::reports {

// What the e-mail of the SPED file to the company's accountant is filled with.
struct TEnvioSped {
    QString Remetente; // the company's trade name
    QString Para;      // the accountant's address, in lower case
    QString Assunto;   // "SPED GERADO EM MMYYYY"
    QString Mensagem;
    QString Arquivo; // the company's newest SPED file in <program folder>/Sped; empty: none yet
};

// Raises, saying what to register, when the company has no accountant or he has no e-mail.
TEnvioSped PreparaEnvioSped(const core::TSessao& sessao, const QString& pastaPrograma, QDate hoje);

} // namespace qelt::reports
