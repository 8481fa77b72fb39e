// HSBC return files on the engine's readers: CNAB 400 (CSB or CNR by the header's service
// name) and CNAB 240 (segments T and U).
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The variant of the CNAB 400 reader that reads a CNR file.
constexpr int kArquivoCNR = 1;

TLeitura400 LeituraHSBC400(bool cnr) {
    TLeitura400 l;
    l.variante = cnr ? kArquivoCNR : 0;
    l.seuNumero = cnr ? TPosicao{117, 6} : TPosicao{38, 25};
    l.valorIOF = {};
    l.valorOutrosCreditos = {};
    l.valorOutrasDespesas = {};
    l.valorPago = {};
    l.carteira = {108, 1};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = cnr ? TPosicao{83, 6} : TPosicao{};
    return l;
}

} // namespace

TLeitura240 TVizeBancoHSBC::LeituraHSBC240() {
    TLeitura240 l;
    l.carteira = {58, 1};
    l.caracTitulo = {};
    l.motivoZeroConta = true;
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    return l;
}

namespace {

void AdicionarMotivoHSBC(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// A two-character code where blanks read "00"; anything else must be a number.
int CodigoEstritoHSBC(QString& codigo) {
    if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
    return InteiroEstrito(codigo);
}

struct TLendoHSBC {
    bool& lendo;
    explicit TLendoHSBC(bool& l) : lendo(l) { lendo = true; }
    ~TLendoHSBC() { lendo = false; }
};

} // namespace

void TVizeBancoHSBC::LerRetorno400(QStringList& ARetorno) {
    TLendoHSBC lendo(fLendoRetorno);
    const bool cnr = Copy(ARetorno.value(0), 12, 15).trimmed() == u"COBRANCA CNR";
    LerRetorno400Com(ARetorno, LeituraHSBC400(cnr));
}

void TVizeBancoHSBC::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const bool cnr = leitura.variante == kArquivoCNR;
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString codigo = Copy(header, 109, 11);
    const QString agencia = Copy(header, 28, 4).trimmed();
    const QString conta = Copy(header, 38, 5).trimmed();
    const QString digitoConta = Copy(header, 43, 2);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 389, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    if (!cnr) boleto.DataCreditoLanc = DataDDMMYY(Copy(header, 120, 6));

    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(CopyView(detalhe, 2, 2), 0);
    const QString documento = tipoInscricao == 11   ? Copy(detalhe, 7, 11)
                              : tipoInscricao == 14 ? Copy(detalhe, 4, 14)
                                                    : QString();

    if (!boleto.LeCedenteRetorno) {
        if (!documento.isEmpty() && documento != OnlyNumber(c.CNPJCPF()))
            throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        const QString codigoCedente = OnlyNumber(c.CodigoCedente);
        if (StrToInt64Def(codigo, -1) != StrToInt64Def(codigoCedente, 0))
            throw qelt::Exception(u"Cedente do arquivo inválido\r\rInformado = "_s + codigoCedente +
                                  u"\rEsperado = "_s + codigo);
        const QString agenciaCedente = OnlyNumber(c.Agencia());
        if (agencia != agenciaCedente)
            throw qelt::Exception(u"Agencia do arquivo inválido\r\rInformado = "_s + agenciaCedente +
                                  u"\rEsperado = "_s + agencia);
        if (StrToInt64Def(conta, -1) != StrToInt64Def(c.Conta(), 0))
            throw qelt::Exception(u"Conta do arquivo inválido\r\rInformado = "_s +
                                  QString::number(StrToInt64Def(c.Conta(), 0)) + u"\rEsperado = "_s +
                                  QString::number(StrToInt64Def(conta, 0)));
    }

    c.Nome = nome;
    if (!cnr) c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito.clear();
    c.SetConta(conta);
    c.ContaDigito = digitoConta;
    c.SetTipoInscricao(tipoInscricao == 11 ? pFisica : pJuridica);
}

QStringView TVizeBancoHSBC::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                  const TLeitura400& leitura) {
    return leitura.variante == kArquivoCNR ? CopyView(ALinha, 63, 13) : CopyView(ALinha, 127, 11);
}

void TVizeBancoHSBC::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    QString ocorrencia = Copy(ALinha, 109, 2);
    const int codigo = CodigoEstritoHSBC(ocorrencia);
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (codigo == 19) {
        const QString motivo = Copy(ALinha, 295, 1);
        AdicionarMotivoHSBC(t, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    static const int kSempre[] = {2, 6, 9, 10, 15, 17};
    const bool sempre = std::ranges::find(kSempre, codigo) != std::end(kSempre);
    for (int k = 0; k < 5; ++k) {
        QString motivo = Copy(ALinha, 319 + 2 * k, 2);
        const int valor = CodigoEstritoHSBC(motivo);
        if (k == 0 && !sempre && valor == 0)
            AdicionarMotivoHSBC(t, u"00"_s, u"Sem Motivo"_s);
        else if ((k == 0 && sempre) || valor != 0)
            AdicionarMotivoHSBC(t, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
    }
}

void TVizeBancoHSBC::LerRetorno240(QStringList& ARetorno) {
    TLendoHSBC lendo(fLendoRetorno);
    LerRetorno240Com(ARetorno, fpLeitura240);
}

void TVizeBancoHSBC::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const QString agencia = Copy(header, 53, 5).trimmed();
    const QString conta = Copy(header, 59, 12).trimmed();
    const QString digito = Copy(header, 71, 1);
    const QString nome = Copy(header, 73, 30).trimmed();
    if (StrToInt64Def(CopyView(lote, 200, 6), 0) != 0)
        boleto.DataCreditoLanc = DataDDMMYYYY(Copy(lote, 200, 8));
    const QString documento = c.TipoInscricao() == pJuridica ? Copy(lote, 19, 15).trimmed().right(14)
                                                             : Copy(lote, 23, 11).trimmed().right(11);

    ValidarDadosRetorno(agencia, conta + digito, documento, true);
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digito;
        c.CodigoCedente = conta + digito;
        c.SetTipoInscricao(Copy(lote, 18, 1) == u"1" ? pFisica : pJuridica);
    }
}

QStringView TVizeBancoHSBC::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, 13);
}

// Segment T: the settlement code, the motives and the collecting bank and agency.
void TVizeBancoHSBC::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    t.SeuNumero = Copy(ALinha, 59, 15).trimmed();
    t.CodigoLiquidacao = Copy(ALinha, 214, 10);
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    const int banco = StrToIntDef(CopyView(ALinha, 97, 3), -1);
    t.Liquidacao.Banco = banco == 0 ? fpNumero : banco;
    t.Liquidacao.Agencia = Copy(ALinha, 100, 5);
    t.Liquidacao.Origem.clear();
    t.Liquidacao.FormaPagto.clear();
}

} // namespace qelt::collection
