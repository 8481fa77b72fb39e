#pragma once
#include "core/Sessao.h"
#include "nfe/ServicoMontaNFe.h"

#include <QStringList>
#include <functional>

namespace qelt::fiscal::nfe {
class TNFe;
}

namespace qelt::nfe {

// What a transmission left: the note's situation, the text to show (empty for none), whether
// the entry form closes (cancelled, duplicate, voided or denied) and, for an unlisted
// rejection, that the remote error report should run.
struct TResultadoTransmissao {
    QString Situacao;
    QString Mensagem;
    bool FechaFormulario = false;
    bool Enviada = false;
    bool RelatorioErro = false;
    // An e-mail after authorisation that failed: shown after the success, never instead of it.
    QString FalhaEmail;
    // A copy on disk (XML, PDF) of an authorised note that failed: the note is in the database.
    QStringList FalhaArquivo;
};

// "F3 Transmitir" without windows: the settings checked, the note built, its key and XML
// stored, then signed for contingency or signed, stored and sent through the given
// (configured) component; the answer decides the note's situation. Authorisation, the
// items' stock and the note row are one transaction. Questions reach the screen through
// `Pergunta`; the older form's preview through `Visualiza` (asked only when set); the mail after
// authorisation (when the company asks for it) through `EnviaEmail`, whose error is reported apart.
class TServicoTransmissaoNFe {
public:
    TServicoTransmissaoNFe(core::TSessao sessao, TFormaNFe forma)
        : sessao_(std::move(sessao)), forma_(forma) {}

    std::function<bool(const QString&)> Pergunta;
    std::function<void()> Visualiza;
    std::function<void(int codigo)> EnviaEmail;

    TResultadoTransmissao Transmite(fiscal::nfe::TVizeNFe& comp, int codigo, const TOpcoesMontagem& op);

private:
    enum class TDesfecho { Autorizada, Cancelada, Denegada, Duplicada, Inutilizada, Outra };

    TDesfecho desfechoDoErro(fiscal::nfe::TVizeNFe& comp);
    void gravaAutorizada(fiscal::nfe::TVizeNFe& comp, int codigo, TResultadoTransmissao& r);
    void gravaSituacao(fiscal::nfe::TVizeNFe& comp, int codigo, const QString& situacao, bool comProtocolo);
    // a signed note's values go back to its rows in the same transaction
    void gravaChave(int codigo, const QString& chave, const QString& xml, const QString& situacao = {},
                    const fiscal::nfe::TNFe* assinada = nullptr);
    bool consultaAutorizada(fiscal::nfe::TVizeNFe& comp);

    core::TSessao sessao_;
    TFormaNFe forma_;
};

} // namespace qelt::nfe
