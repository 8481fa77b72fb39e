// Banestes returns: CNAB 240 (segments T and U) and CNAB 400 through the common readers.
#include "collection/TextosDados.h"
#include "collection/banks/banestes/BancoBanestes.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

const TLeitura240& LeituraBanestes240() {
    static const TLeitura240 leitura = [] {
        TLeitura240 l;
        l.caracTitulo = {};
        l.carteira = {58, 1};
        l.motivos = 0; // four codes, read by the bank
        l.valorPago = {78, 15};
        l.valorRecebido = {93, 15};
        l.dataCredito = {};
        l.segmentosU = u"U"_s;
        return l;
    }();
    return leitura;
}

const TLeitura400& LeituraBanestes400() {
    static const TLeitura400 leitura = [] {
        TLeitura400 l;
        l.valorDocumento = {156, 10};
        l.valorRecebido = {}; // the amount paid less the fee, worked out per title
        l.valorOutrasDespesas = {};
        l.carteira = {108, 1};
        l.liquidacaoBanco = {};
        l.liquidacaoAgencia = {};
        l.dataCredito = {111, 6};
        return l;
    }();
    return leitura;
}

} // namespace

// --- CNAB 240 ---

void TVizeBancoBanestes::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) throw qelt::Exception(boleto.NomeArqRetorno + u" está vazio."_s);
    if (StrToIntDef(CopyView(ARetorno[0], 1, 3), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo do "_s + fpNome);
    LerRetorno240Com(ARetorno, LeituraBanestes240());
}

void TVizeBancoBanestes::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const qint64 conta = StrToInt64Def(CopyView(header, 59, 12), 0);
    if (boleto.LeCedenteRetorno) {
        c.SetConta(QString::number(conta));
        c.Nome = Copy(header, 73, 30);
        const bool cpf = Copy(header, 18, 1) == u"1";
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.SetCNPJCPF(cpf ? Copy(header, 22, 11) : Copy(header, 19, 14));
    } else {
        if (StrToInt64Def(CopyView(header, 19, 14), -1) != StrToInt64Def(OnlyNumber(c.CNPJCPF()), -2))
            throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido."_s);
        if (conta != StrToInt64Def(OnlyNumber(c.Conta()), -1))
            throw qelt::Exception(u"Conta do arquivo inválida."_s);
    }
    if (!boleto.DataArquivo.isValid()) boleto.DataArquivo = AgoraBoleto().date();
    // Only a return lot is read.
    const QString lote = ARetorno.value(1);
    if (Copy(lote, 8, 1) == u"1" && Copy(lote, 9, 1) != u"T")
        throw qelt::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno."_s);
}

QStringView TVizeBancoBanestes::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, 8);
}

QStringView TVizeBancoBanestes::DataOcorrenciaRetorno240(const QString& ALinha) {
    if (DataDDMMYYYY(CopyView(ALinha, 138, 8)).isValid()) return CopyView(ALinha, 138, 8);
    fDataOcorrenciaDoArquivo = VIZeBoleto().DataArquivo.toString(u"ddMMyyyy"_s);
    return fDataOcorrenciaDoArquivo;
}

void TVizeBancoBanestes::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    if (!t.Vencimento().isValid()) t.SetVencimento(VIZeBoleto().DataArquivo);
    const QString pessoa = Copy(ALinha, 133, 1);
    t.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    t.Sacado.CNPJCPF = t.Sacado.Pessoa == pFisica     ? Copy(ALinha, 138, 11)
                       : t.Sacado.Pessoa == pJuridica ? Copy(ALinha, 135, 14)
                                                      : Copy(ALinha, 134, 15).trimmed();
    t.Sacado.NomeSacado = Copy(ALinha, 149, 40);
    for (int i = 0; i < 4; ++i) {
        const QString codigo = Copy(ALinha, 214 + 2 * i, 2);
        if (codigo.trimmed().isEmpty()) continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
    t.EspecieDoc = CodigoToEspecie240(StrToIntDef(CopyView(ALinha, 222, 2), 0));
}

// --- CNAB 400 ---

void TVizeBancoBanestes::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraBanestes400());
}

void TVizeBancoBanestes::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    // A file without a title line carries no beneficiary to check or take.
    const QString detalhe = ARetorno.value(1);
    if (!detalhe.startsWith(u'1')) return;
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString conta = Copy(header, 27, 11).trimmed();
    const bool cpf = StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        // The file zero-fills the account, and may carry its digit as the remittance
        // header does: the stored account is compared at that width, with and without it.
        const auto igual = [&conta](const QString& numero) {
            return conta == (numero.size() >= conta.size() ? numero.right(conta.size())
                                                           : PadLeft(numero, int(conta.size()), u'0'));
        };
        if (!igual(OnlyNumber(c.Conta())) && !igual(OnlyNumber(c.Conta() + c.ContaDigito)))
            throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    }
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    c.Nome = nome;
    c.SetCNPJCPF(documento);
    c.SetConta(conta);
}

QStringView TVizeBancoBanestes::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400&) {
    return CopyView(ALinha, 63, 8);
}

void TVizeBancoBanestes::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.CodigoLiquidacao = Copy(ALinha, 83, 2);
    if (StrToInt64Def(CopyView(ALinha, 111, 6), 0) > 0) t.DataBaixa = DataDDMMYY(Copy(ALinha, 111, 6));
    t.EspecieDoc = EspecieRetorno400(Copy(ALinha, 174, 2));
    // a title with only a fee received nothing: the fee stays recorded on its own
    t.ValorRecebido = std::max(0.0, t.ValorPago - t.ValorDespesaCobranca);
    for (int i = 0; i < 5; ++i) {
        QString codigo = Copy(ALinha, 319 + 2 * i, 2);
        if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
        t.MotivoRejeicaoComando.append(codigo);
        if (codigo != u"00")
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
}

// The species of a CNAB 400 return by its number (Banese's returns number them alike).
QString TVizeBancoBanestes::EspecieRetorno400(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return u"99"_s;
    const char* especie = TextosDados::Texto(TextosDados::Textos(u"banestes", u"EspeciesRetorno400"),
                                             StrToIntDef(codigo.trimmed(), -1));
    return especie ? QString::fromUtf8(especie) : u"DV"_s;
}

} // namespace qelt::collection
