#pragma once
#include "fiscal/core/webservices/DFeServicosComuns.h"
#include "fiscal/core/webservices/DistDFeInt.h"

#include <QStringList>

namespace qelt::fiscal {

// The distribution of documents of interest over a model's call base (`TBase`): the request
// to the national environment, the reading of its answer and its log; each model names,
// lists and saves the documents.
template <class TBase> class TDFeDistribuicaoDe : public TBase, public TDFeDocumentosDistribuidos {
public:
    // `tpDFe` is the answer's kind of document ("NFe", "CTe").
    template <class TDono>
    TDFeDistribuicaoDe(TDono* dono, const QString& tpDFe) : TBase(dono), TDFeDocumentosDistribuidos(tpDFe) {}

protected:
    // Forgets the last answer; the files and the body element of the model's service.
    void LimparPedidoDistribuicao(const QString& corpo) {
        this->FPArqEnv = QStringLiteral("con-dist-dfe");
        this->FPArqResp = QStringLiteral("dist-dfe");
        this->FPBodyElement = corpo;
        this->FPHeaderElement.clear();
        LimparDistribuicao();
    }
    // The request under the model's namespace and tags; the numbers and key as given.
    void DefinirPedidoDistribuicao(const char* nameSpace, const QString& grupoMsg, const QString& consCh,
                                   const QString& tagCh, TpcnTipoAmbiente ambiente, const QString& ultimo,
                                   const QString& numero, const QString& chave) {
        TDistDFeInt d(this->FPVersaoServico, QStringLiteral("xmlns=\"") + QLatin1String(nameSpace) + u'"',
                      grupoMsg, consCh, tagCh, true);
        d.tpAmb = ambiente;
        d.cUFAutor = cUFAutor;
        d.CNPJCPF = CNPJCPF;
        d.ultNSU = ultimo;
        d.NSU = numero;
        d.Chave = chave;
        this->AjustarOpcoes(d.Gerador.Opcoes);
        d.GerarXML();
        this->FPDadosMsg = d.Gerador.ArquivoFormatoXML;
    }
    // The answer under one of the result elements, read into retDistDFeInt.
    void LerDistribuicao(const QStringList& resultados) {
        this->FPRetWS = this->ExtrairRetorno(resultados);
        this->VerificarSemResposta();
        ret_->Leitor.Arquivo = TextoRespostaDFe(this->FPRetWS);
        ret_->LerXml();
    }
    // True when documents came or none were left (137, 138).
    bool DistribuicaoAtendida() {
        this->FPMsg = ret_->xMotivo;
        return ret_->cStat == 137 || ret_->cStat == 138;
    }
    QString GerarMsgLog() override { return MsgLogDistDFe(*ret_); }
    QString GerarMsgErro(const std::exception&) override { return MsgErroDistDFe(); }
};

} // namespace qelt::fiscal
