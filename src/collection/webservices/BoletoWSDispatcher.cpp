#include "collection/webservices/BoletoWSDispatcher.h"

#include "collection/Boleto.h"
#include "collection/BoletoRetorno.h"
#include "collection/Titulo.h"
#include "platform/os/Relogio.h"

#include <QList>
#include <mutex>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTabelaBancosWS {
    std::mutex trava;
    QList<TLinhaBancoWS> linhas;
    QList<QPair<TVizeIntegradoraBoleto, TLinhaBancoWS>> integradoras;
};

TTabelaBancosWS& TabelaBancosWS() {
    static TTabelaBancosWS tabela;
    return tabela;
}

// The row of the bank: one of its version when the configured version names it, else its
// row for any version.
const TLinhaBancoWS* LinhaDoBanco(const QList<TLinhaBancoWS>& linhas, TVizeTipoCobranca banco,
                                  const QString& versaoDF) {
    const QString v = versaoDF.toUpper();
    bool ok = false;
    const int n = versaoDF.toInt(&ok);
    const TLinhaBancoWS* qualquer = nullptr;
    for (const TLinhaBancoWS& l : linhas) {
        if (!l.Bancos.contains(banco)) continue;
        if (l.Versao == 0) {
            if (!qualquer) qualquer = &l;
        } else if (v == u'V' + QString::number(l.Versao) || (ok && n == l.Versao)) {
            return &l;
        }
    }
    return qualquer;
}

// The dispatcher is what TVizeBoleto::Enviar creates.
[[maybe_unused]] const bool registrado = [] {
    RegistrarBoletoWS(
        [](TVizeBoleto& boleto) { return std::make_unique<TBoletoWS>(boleto, os::RelogioSistema()); });
    return true;
}();

} // namespace

void RegistrarBancoWS(const TLinhaBancoWS& linha) {
    TTabelaBancosWS& t = TabelaBancosWS();
    std::lock_guard g(t.trava);
    t.linhas.append(linha);
}

void RegistrarIntegradoraWS(TVizeIntegradoraBoleto integradora, const TLinhaBancoWS& linha) {
    TTabelaBancosWS& t = TabelaBancosWS();
    std::lock_guard g(t.trava);
    t.integradoras.append({integradora, linha});
}

TBoletoWS::TBoletoWS(TVizeBoleto& ABoleto, os::TRelogio& relogio)
    : fBoleto(ABoleto), fRelogio(relogio), fLog(ABoleto, relogio, true) {
    fBoletoWSClass = std::make_unique<TBoletoWSClass>(this);
}

TBoletoWS::~TBoletoWS() = default;

void TBoletoWS::SetBanco(TVizeTipoCobranca ABanco) {
    if (ABanco == fBanco) return;
    fBanco = ABanco;
    fBoletoWSClass.reset();
    fRetornoBanco.reset();
    TLinhaBancoWS escolhida;
    {
        TTabelaBancosWS& t = TabelaBancosWS();
        std::lock_guard g(t.trava);
        const TVizeIntegradoraBoleto integradora = fBoleto.Cedente().IntegradoraBoleto;
        const TLinhaBancoWS* linha = nullptr;
        if (integradora != tibNenhum) {
            for (const auto& [qual, l] : t.integradoras)
                if (qual == integradora) linha = &l;
        } else {
            linha = LinhaDoBanco(t.linhas, ABanco, fBoleto.Configuracoes().WebService().VersaoDF);
        }
        if (linha) escolhida = *linha;
    }
    if (escolhida.CriarBoletoWS) {
        fBoletoWSClass = escolhida.CriarBoletoWS(this);
        fRetornoBanco = escolhida.CriarRetorno(&fBoleto);
    } else {
        fBoletoWSClass = std::make_unique<TBoletoWSClass>(this);
        fRetornoBanco = std::make_unique<TRetornoEnvioClass>(&fBoleto);
    }
    fBoletoWSClass->FBoleto = &fBoleto;
}

bool TBoletoWS::Enviar() {
    SetBanco(fBoleto.Banco().TipoCobranca());
    bool result = false;
    TVizeWebService& ws = fBoleto.Configuracoes().WebService();
    TBoletoWSClass& builder = *fBoletoWSClass;
    builder.FHTTPSend.TimeOut = ws.TimeOut;
    // A registration or a title's query is checked by the caller against the title, so its
    // answer's transport facts are kept and a page or an unreadable answer is recorded as
    // such instead of being parsed or stopping the list.
    const bool conferida = ws.Operacao == tpInclui || ws.Operacao == tpConsultaDetalhe;
    auto anotarTransporte = [&](TVizeTitulo* t) {
        if (!t || !conferida) return;
        TVizeBoletoRetornoWS& r = t->RetornoWeb();
        const net::THttpClient& h = builder.FHTTPSend;
        // a builder that never reached the transport leaves no code either way
        r.SemResposta = h.ResultCode() == 0 && h.ErrorCode() != 0;
        r.TempoEsgotado = r.SemResposta && h.TempoEsgotado();
        r.FalhaTransporte = h.ErrorText();
        // the bank's own text: a builder may wrap what it hands its parser
        r.Resposta = h.ResponseBody().isEmpty() ? builder.FRetornoWS : QString::fromUtf8(h.ResponseBody());
        r.TipoConteudo.clear();
        for (const QString& l : h.ResponseHeaders())
            if (l.startsWith(u"content-type:"_s, Qt::CaseInsensitive)) r.TipoConteudo = l.mid(13).trimmed();
    };
    // The answer of one request: the builder's text handed to the parser.
    auto lerResposta = [&](int indice, const QString* remessa) {
        fRetornoWS = builder.FRetornoWS;
        if (!fRetornoBanco) return;
        fRetornoBanco->FRetWS = fRetornoWS.trimmed();
        if (remessa) fRetornoBanco->FEnvWS = *remessa;
        TVizeTitulo* t = remessa ? fBoleto.ListadeBoletos()[indice] : nullptr;
        if (!t || !conferida) {
            fRetornoBanco->RetornoEnvio(indice);
            return;
        }
        const QString tipo = t->RetornoWeb().TipoConteudo;
        const QString inicio = t->RetornoWeb().Resposta.trimmed().left(200).toLower();
        if (tipo.contains(u"html"_s, Qt::CaseInsensitive) || inicio.startsWith(u"<!doctype html"_s) ||
            inicio.startsWith(u"<html"_s)) {
            t->RetornoWeb().HTTPResultCode = fRetornoBanco->FHTTPResultCode;
            return;
        }
        try {
            fRetornoBanco->RetornoEnvio(indice);
        } catch (const std::exception& e) {
            const auto* q = dynamic_cast<const qelt::Exception*>(&e);
            t->RetornoWeb().FalhaLeitura = q ? q->Message() : QString::fromUtf8(e.what());
            if (t->RetornoWeb().HTTPResultCode == 0)
                t->RetornoWeb().HTTPResultCode = fRetornoBanco->FHTTPResultCode;
        }
    };
    try {
        TListadeBoletos& titulos = fBoleto.ListadeBoletos();
        if (titulos.Count() == 0) {
            if (ws.Operacao == tpConsulta) {
                builder.FTitulo = nullptr;
                builder.GerarRemessa();
                result = builder.Enviar();
                lerResposta(0, nullptr);
            }
            return result;
        }
        const int total = titulos.Count();
        for (int i = 0; i < total; ++i) {
            builder.FTitulo = titulos[i];
            QString remessa;
            try {
                remessa = builder.GerarRemessa();
            } catch (...) {
                // the title is marked as never sent, and the failure goes on to the caller
                if (conferida) titulos[i]->RetornoWeb().NaoEnviado = true;
                throw;
            }
            try {
                result = builder.Enviar();
            } catch (...) {
                // what the transport said is kept on the title, and the failure goes on
                anotarTransporte(titulos[i]);
                throw;
            }
            anotarTransporte(titulos[i]);
            lerResposta(i, &remessa);
            const quint32 n = builder.FQuantidadeMaximoEnvioIntervalo;
            if (n > 0 && i > 0 && quint32(i) % n == 0 && builder.FIntervaloEnvio > 0)
                fRelogio.Esperar(int(builder.FIntervaloEnvio));
        }
    } catch (const std::exception& e) {
        const auto* q = dynamic_cast<const qelt::Exception*>(&e);
        const QString mensagem = q ? q->Message() : QString::fromUtf8(e.what());
        if (!fRetornoBanco || (fRetornoBanco->CodRetorno == 0 && fRetornoBanco->Msg.trimmed().isEmpty()))
            DoLog(u"Falha Envio: "_s + mensagem, logSimples);
        else
            DoLog(u"Erro Envio: "_s + QString::number(fRetornoBanco->CodRetorno) + u"\r\n"_s +
                      fRetornoBanco->Msg + u"\r\n"_s + mensagem,
                  logSimples);
        throw;
    }
    return result;
}

} // namespace qelt::collection::webservices
