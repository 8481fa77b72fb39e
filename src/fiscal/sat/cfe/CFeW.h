#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/sat/cfe/CFe.h"

#include <QString>

namespace qelt::fiscal::cfe {

struct TTributoPisCofins;
struct TValoresPisCofins;

// The CF-e writer's own options, apart from those of its field writer. Only
// AjustarTagNro, GerarTagAssinatura and ValidarListaServicos change what it writes.
struct TGeradorOpcoes {
    bool AjustarTagNro = true;
    bool GerarTagIPIparaNaoTributado = true;
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    TpcnTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
};

// Writes one CF-e in the São Paulo SAT layout (ER SAT), in one of two modes: the sale
// data the application sends to the device (ApenasTagsAplicacao), or the complete CF-e.
// It never stops at bad data: each problem becomes an alert line of Gerador and the text
// is written all the same.
class TCFeW {
public:
    explicit TCFeW(TCFe& AOwner);
    TCFeW(const TCFeW&) = delete;
    TCFeW& operator=(const TCFeW&) = delete;

    TGerador Gerador;
    TCFe& CFe;
    TGeradorOpcoes Opcoes;

    // True when no alert was recorded. The model's indRegra follows its fuel flag after it.
    bool GerarXml(bool ApenasTagsAplicacao);
    QString ObterNomeArquivo() const;

private:
    bool apenasTagsAplicacao_ = false;
    bool Completo() const { return !apenasTagsAplicacao_; }

    void Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
               const QVariant& valor, const QString& descricao);
    void Valor(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
               double valor, const QString& descricao);
    void Alerta(const QString& id, const QString& tag, const QString& descricao, const QString& msg);

    void GerarInfCFe();
    void GerarIde();
    void GerarEmit();
    void GerarEnderEmit();
    void GerarDest();
    void GerarEntrega();
    void GerarDet();
    void GerarProd(int i);
    void GerarImposto(int i);
    void GerarICMS(int i);
    void GerarPIS(int i);
    void GerarPISST(int i);
    void GerarCOFINS(int i);
    void GerarCOFINSST(int i);
    void GerarPisCofins(const TTributoPisCofins& t, const TValoresPisCofins& v);
    void GerarPisCofinsST(const TTributoPisCofins& t, const TValoresPisCofins& v);
    void GerarISSQN(int i);
    void GerarTotal();
    void GerarPgto();
    void GerarInfAdic();
    void GerarObsFisco(const TobsFiscoCollection& lista, const QString& idLista, const QString& idCampo,
                       const QString& idTexto);
    void GerarSignature();
};

// "Número de ocorrências maior que o máximo permitido - Máximo " and the limit.
QString MensagemMaximoOcorrencias(int maximo);
// The issuer's and the software house's CNPJ: always a <CNPJ> of 14 digits.
void GerarCNPJEmpresaCFe(TGerador& gerador, const QString& id, const QString& cnpj, const QString& descricao);

} // namespace qelt::fiscal::cfe
