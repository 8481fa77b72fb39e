#include "collection/Banco.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/RegistroCNAB.h"

namespace qelt::collection {

TVizeBanco::TVizeBanco(TVizeBoleto* AOwner) : fVIZeBoleto(AOwner) {
    if (!AOwner) throw EVizeBoleto(QStringLiteral("Aowner deve ser do tipo TVizeBoleto"));
    fBancoClass = std::make_unique<TVizeBancoClass>(this);
}

TVizeBanco::~TVizeBanco() = default;

void TVizeBanco::SetTipoCobranca(TVizeTipoCobranca Value) {
    if (Value == fTipoCobranca) return;
    // Made first: a layout that is not available leaves the current bank as it was.
    std::unique_ptr<TVizeBancoClass> novo = TVizeBancoFactory::Criar(Value, this);
    if (fLocalPagamento == fBancoClass->GetLocalPagamento()) fLocalPagamento.clear();
    fBancoClass = std::move(novo);
    fTipoCobranca = Value;
}

QString TVizeBanco::LocalPagamento() {
    if (fLocalPagamento.isEmpty()) fLocalPagamento = fBancoClass->GetLocalPagamento();
    return fLocalPagamento;
}

void TVizeBanco::SetLocalPagamento(const QString& value) {
    // Trailing blanks and control characters go, as a trim at the end would.
    qsizetype fim = value.size();
    while (fim > 0 && value[fim - 1].unicode() <= 0x20)
        --fim;
    fLocalPagamento = value.left(fim);
}

// Codes outside a bank's table are read as "other occurrences"; where the bank has no code of
// its own for that kind, the text of the code it falls back on would describe another
// occurrence (a confirmed entry, mostly).
QString TVizeBanco::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia t) {
    if (t == toRetornoOutrasOcorrencias) {
        try {
            bool numero = false;
            const int codigo = fBancoClass->TipoOcorrenciaToCod(t).toInt(&numero);
            if (numero && fBancoClass->CodOcorrenciaToTipo(codigo) != t)
                return QStringLiteral("Ocorrência não identificada");
        } catch (const qelt::Exception&) {
            // no code for the kind: the layout's own text below
        }
    }
    return fBancoClass->TipoOcorrenciaToDescricao(t);
}
TVizeTipoOcorrencia TVizeBanco::CodOcorrenciaToTipo(int c) {
    return fBancoClass->CodOcorrenciaToTipo(c);
}
QString TVizeBanco::TipoOcorrenciaToCod(TVizeTipoOcorrencia t) {
    return fBancoClass->TipoOcorrenciaToCod(t);
}
QString TVizeBanco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia t, int c) {
    return fBancoClass->CodMotivoRejeicaoToDescricao(t, c);
}
QString TVizeBanco::CompOcorrenciaOutrosDadosToDescricao(TVizeComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(c);
}
QString TVizeBanco::CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(c);
}
TVizeTipoOcorrencia TVizeBanco::CodOcorrenciaToTipoRemessa(int c) {
    return fBancoClass->CodOcorrenciaToTipoRemessa(c);
}
QString TVizeBanco::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia t) {
    return fBancoClass->TipoOcorrenciaToCodRemessa(t);
}
QString TVizeBanco::CalcularDigitoVerificador(TVizeTitulo* t) {
    return fBancoClass->CalcularDigitoVerificador(t);
}
int TVizeBanco::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                             const QString& Convenio) {
    return fBancoClass->CalcularTamMaximoNossoNumero(Carteira, NossoNumero, Convenio);
}
QString TVizeBanco::MontarCampoCarteira(TVizeTitulo* t) {
    return fBancoClass->MontarCampoCarteira(t);
}
QString TVizeBanco::MontarCampoCodigoCedente(TVizeTitulo* t) {
    return fBancoClass->MontarCampoCodigoCedente(t);
}
QString TVizeBanco::MontarCampoNossoNumero(TVizeTitulo* t) {
    return fBancoClass->MontarCampoNossoNumero(t);
}
QString TVizeBanco::MontarCodigoBarras(TVizeTitulo* t) {
    const QString codigo = fBancoClass->MontarCodigoBarras(t);
    // A chosen bank never hands out a bar code that a payer's bank would refuse.
    if (fBancoClass->Numero() != 0) fBancoClass->ConferirCodigoBarras(codigo);
    return codigo;
}
QString TVizeBanco::MontarLinhaDigitavel(const QString& c, TVizeTitulo* t) {
    return fBancoClass->MontarLinhaDigitavel(c, t);
}
void TVizeBanco::GerarRegistroHeader400(int n, QStringList& r) {
    fBancoClass->ExigirVariante(vcRemessa400);
    fBancoClass->GerarRegistroHeader400(n, r);
}
QString TVizeBanco::GerarRegistroHeader240(int n) {
    fBancoClass->ExigirVariante(vcRemessa240);
    return fBancoClass->GerarRegistroHeader240(n);
}
namespace {

// A record the title's values do not fit names the title too.
template <class F> auto DoTitulo(const TVizeTitulo* t, const QString& banco, F&& gerar) {
    try {
        return gerar();
    } catch (const ERegistroCNAB& e) {
        throw ERegistroCNAB(QStringLiteral("%1, título %2:").arg(banco, t->NumeroDocumento),
                            QStringLiteral(" "), e);
    }
}

} // namespace

void TVizeBanco::GerarRegistroTransacao400(TVizeTitulo* t, QStringList& r) {
    fBancoClass->ExigirVariante(vcRemessa400);
    DoTitulo(t, fBancoClass->Nome(), [&] { fBancoClass->GerarRegistroTransacao400(t, r); });
}
QString TVizeBanco::GerarRegistroTransacao240(TVizeTitulo* t) {
    fBancoClass->ExigirVariante(vcRemessa240);
    return DoTitulo(t, fBancoClass->Nome(), [&] { return fBancoClass->GerarRegistroTransacao240(t); });
}
void TVizeBanco::GerarRegistroTrailler400(QStringList& r) {
    fBancoClass->ExigirVariante(vcRemessa400);
    fBancoClass->GerarRegistroTrailler400(r);
}
QString TVizeBanco::GerarRegistroTrailler240(QStringList& r) {
    fBancoClass->ExigirVariante(vcRemessa240);
    return fBancoClass->GerarRegistroTrailler240(r);
}
// A file's own dates never come from the file read before it on the same component.
void TVizeBanco::LerRetorno400(QStringList& r) {
    fBancoClass->ExigirVariante(vcRetorno400);
    if (fVIZeBoleto) fVIZeBoleto->DataCreditoLanc = QDate();
    fBancoClass->LerRetorno400(r);
}
void TVizeBanco::LerRetorno240(QStringList& r) {
    fBancoClass->ExigirVariante(vcRetorno240);
    if (fVIZeBoleto) fVIZeBoleto->DataCreditoLanc = QDate();
    fBancoClass->LerRetorno240(r);
}
QString TVizeBanco::CalcularNomeArquivoRemessa() {
    return fBancoClass->CalcularNomeArquivoRemessa();
}
bool TVizeBanco::ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                     const QString& ACNPJCPF, bool AValidaCodCedente) {
    return fBancoClass->ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
}

QString TVizeBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& ACodigoBarras) {
    return OnlyNumber(fBancoClass->MontarLinhaDigitavel(ACodigoBarras, nullptr));
}

} // namespace qelt::collection
