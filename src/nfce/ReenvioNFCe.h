#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QStringList>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfce {

// Rebuilds a stored note in the component from its rows, with its stored number, series and
// numeric code; a note issued offline (its key's 35th character "9") keeps its stored date and
// time and the offline mode, so the rebuilt key is the stored one.
void MontaNFCe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp, int codigo);

// The key a duplicate answer names: between "[" and "]" of the situation query's reason, else
// after "[chNFe:" in the send's reason (its "]" within 45 characters). Empty when neither has it.
QString ChaveDaDuplicidadeNFCe(const QString& motivoConsulta, const QString& motivoEnvio);
// The stored XML's key: the 44 characters after the first Id=" and its "NFe" prefix.
QString ChaveDoXmlNFCe(const QString& xml);

// What one resend came to, for the screen to show.
struct TResultadoReenvioNFCe {
    bool Enviada = false;  // the note was sent (it was "O", "G" or "D" and rebuilt)
    QString Situacao;      // of the row afterwards
    QStringList Mensagens; // to show, in order
};

// The NFC-e list's resend of notes left offline ("O"), recorded ("G") or duplicate ("D").
// The component is configured by the caller.
class TServicoReenvioNFCe {
public:
    explicit TServicoReenvioNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Only the listed situations may be resent.
    static bool PodeReenviar(const QString& situacao);

    // Why a note may not be resent (empty when it may): an attempt of a sale that was not
    // concluded with it holds a number but no issued document.
    QString NaoReenviavel(int codigo) const;

    // One note. todos: a step of an all-notes run, which keeps the success message and the
    // unrecognised answer quiet. Errors of the rebuild raise and leave the row as it was.
    TResultadoReenvioNFCe ReenviaNFCe(fiscal::nfe::TVizeNFe& comp, int codigo, bool todos = false);

    // Every note of the list from the current one on, in list order; stops at a rebuild error.
    QList<TResultadoReenvioNFCe> ReenviaTodas(fiscal::nfe::TVizeNFe& comp, const QList<int>& codigos);

private:
    void gravaAutorizada(fiscal::nfe::TVizeNFe& comp, int codigo, bool completa);
    void gravaResposta(fiscal::nfe::TVizeNFe& comp, int codigo, const QString& situacao, bool comDocumento,
                       bool comDatas);
    void corrigeChaveDuplicada(fiscal::nfe::TVizeNFe& comp, int codigo);
    core::TSessao sessao_;
};

} // namespace qelt::nfce
