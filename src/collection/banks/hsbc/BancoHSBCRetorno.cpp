// HSBC return files on the engine's readers: CNAB 400 (CSB or CNR by the header's service
// name) and CNAB 240 (segments T and U).
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <QScopedValueRollback>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The variant of the CNAB 400 reader that reads a CNR file.
constexpr int kArquivoCNR = 1;

// The two lists run in parallel, a code and its description at the same index, so both are
// appended together.
void AdicionarMotivoHSBC(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// A two-character code where blanks read "00"; anything else must be a number.
int CodigoEstritoHSBC(QString& codigo) {
    // The blank code is rewritten in the caller's string, so what gets stored as the motive is
    // "00" and not two spaces.
    if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
    return InteiroEstrito(codigo);
}

} // namespace

// Starts from the bank's usual positions. For a CNR file it moves only the title's own number and
// the credit date, and marks the variant that the header and nosso número readers test later.
TLeitura400 TVizeBancoHSBC::LeituraHSBC400(bool cnr) const {
    TLeitura400 l = LeituraDaTabela400();
    if (!cnr) return l;
    l.variante = kArquivoCNR;
    l.seuNumero = Posicao(u"RetornoCNR400", u"titulo.seu_numero");
    l.dataCredito = Posicao(u"RetornoCNR400", u"credito.data");
    return l;
}

void TVizeBancoHSBC::LerRetorno400(QStringList& ARetorno) {
    // The flag is set for the whole reading and goes back to its former value on leaving, even
    // when a check below throws.
    const QScopedValueRollback lendo(fLendoRetorno, true);
    // The layout must be known before the engine starts, so the header is looked at here first.
    // With an empty list value(0) gives an empty string and the file counts as CSB.
    const bool cnr = Ler(ARetorno.value(0), u"RetornoHeader400", u"servico").trimmed() == u"COBRANCA CNR";
    LerRetorno400Com(ARetorno, LeituraHSBC400(cnr));
}

// Reads the header, compares it with the configured Cedente unless the Cedente is to be taken from
// the file, and only then stores it. A mismatch throws before the Cedente is touched, though the
// file number and dates are already set in the boleto.
void TVizeBancoHSBC::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const bool cnr = leitura.variante == kArquivoCNR;
    const QString& header = ARetorno[0];
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).toString();
    };
    const QString nome = cabecalho(u"cedente.nome").trimmed();
    const QString codigo = cabecalho(u"cedente.codigo");
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    const QString digitoConta = cabecalho(u"conta.dv");
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    // A CNR file has its credit date read at the position LeituraHSBC400 sets, so the header's is
    // left alone.
    if (!cnr) boleto.DataCreditoLanc = DataDDMMYY(cabecalho(u"credito.data"));

    // The company's document is taken from the first line after the header. When its type is
    // neither 11 (CPF) nor 14 (CNPJ), documento stays empty and the check below is skipped.
    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0);
    const QString documento = tipoInscricao == 11   ? Ler(detalhe, u"Retorno400", u"cedente.cpf").toString()
                              : tipoInscricao == 14 ? Ler(detalhe, u"Retorno400", u"cedente.cnpj").toString()
                                                    : QString();

    if (!boleto.LeCedenteRetorno) {
        if (!documento.isEmpty() && documento != OnlyNumber(c.CNPJCPF()))
            throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        const QString codigoCedente = OnlyNumber(c.CodigoCedente);
        // Compared as numbers, so leading zeros don't matter: "00012345" matches "12345". The
        // defaults differ (-1 and 0) so that an unreadable code in the file can't equal an empty
        // configured one.
        if (StrToInt64Def(codigo, -1) != StrToInt64Def(codigoCedente, 0))
            throw qelt::Exception(u"Cedente do arquivo inválido\r\rInformado = "_s + codigoCedente +
                                  u"\rEsperado = "_s + codigo);
        const QString agenciaCedente = OnlyNumber(c.Agencia());
        // Unlike the code and the account, the agency is compared as text, so "0123" and "123"
        // differ.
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

// The result is a view into ALinha and must not outlive that line.
QStringView TVizeBancoHSBC::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                  const TLeitura400& leitura) {
    return Ler(ALinha, leitura.variante == kArquivoCNR ? u"RetornoCNR400" : u"Retorno400",
               u"titulo.nosso_numero");
}

// Fills the motives of one title. OcorrenciaOriginal.Tipo must be set before this call, since the
// descriptions are looked up by it.
void TVizeBancoHSBC::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    const int codigo = CodigoEstritoHSBC(ocorrencia);
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    // Occurrence 19 carries a one-letter answer in place of the motive codes: "A" is accepted and
    // any other value is described as "Desprezado". The return keeps the five pairs from being
    // read as well.
    if (codigo == 19) {
        const QString motivo = Ler(ALinha, u"Retorno400", u"protesto.resposta").toString();
        AdicionarMotivoHSBC(t, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    // For these occurrences the first motive is looked up even when it is zero, because 00 has its
    // own text there.
    static const int kSempre[] = {2, 6, 9, 10, 15, 17};
    const bool sempre = std::ranges::find(kSempre, codigo) != std::end(kSempre);
    const int motivos = Posicao(u"Retorno400", u"motivos").pos;
    // Five codes of two characters each. With blanks throughout, occurrence 02 records "00" with
    // its table text and occurrence 03 records "00" with "Sem Motivo"; the later zero codes add
    // nothing in either case.
    for (int k = 0; k < 5; ++k) {
        QString motivo = Copy(ALinha, motivos + 2 * k, 2);
        const int valor = CodigoEstritoHSBC(motivo);
        if (k == 0 && !sempre && valor == 0)
            AdicionarMotivoHSBC(t, u"00"_s, u"Sem Motivo"_s);
        else if ((k == 0 && sempre) || valor != 0)
            AdicionarMotivoHSBC(t, motivo, CodMotivoRejeicaoToDescricao(tipo, valor));
    }
}

void TVizeBancoHSBC::LerRetorno240(QStringList& ARetorno) {
    const QScopedValueRollback lendo(fLendoRetorno, true);
    LerRetorno240Com(ARetorno, LeituraDaTabela240());
}

void TVizeBancoHSBC::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader240", chave).toString();
    };
    const auto doLote = [&](QStringView chave) {
        return Ler(lote, u"RetornoHeaderLote240", chave).toString();
    };
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    const QString digito = cabecalho(u"conta.dv");
    const QString nome = cabecalho(u"cedente.nome").trimmed();
    const QString credito = doLote(u"credito.data");
    // The first six digits tell whether there is a date: "00000000" keeps the DataCreditoLanc
    // already held, while "10032024" replaces it.
    if (StrToInt64Def(credito.left(6), 0) != 0) boleto.DataCreditoLanc = DataDDMMYYYY(credito);
    // The Cedente's type as held at this point chooses the field, and only the last 14 or 11
    // characters are kept, which drops any padding on the left.
    const QString documento = c.TipoInscricao() == pJuridica ? doLote(u"cedente.cnpj").trimmed().right(14)
                                                             : doLote(u"cedente.cpf").trimmed().right(11);

    // Runs before the assignments below, while the Cedente still holds its configured data.
    // Account and digit go as one string.
    ValidarDadosRetorno(agencia, conta + digito, documento, true);
    // The file replaces the Cedente's data only when the boleto asks for it.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digito;
        c.CodigoCedente = conta + digito;
        c.SetTipoInscricao(doLote(u"cedente.tipo_inscricao") == u"1" ? pFisica : pJuridica);
    }
}

// Segment T: the settlement code, the motives and the collecting bank and agency.
void TVizeBancoHSBC::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    t.SeuNumero = Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed().toString();
    t.CodigoLiquidacao = Ler(ALinha, u"RetornoT", u"liquidacao.codigo").toString();
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    // The default -1 keeps an unreadable bank apart from a zero one: "000" becomes this bank's own
    // number from fpNumero, while blanks stay -1.
    const int banco = StrToIntDef(Ler(ALinha, u"RetornoT", u"liquidacao.banco"), -1);
    t.Liquidacao.Banco = banco == 0 ? fpNumero : banco;
    t.Liquidacao.Agencia = Ler(ALinha, u"RetornoT", u"liquidacao.agencia").toString();
    // The segment gives no origin or payment form here, so values from an earlier reading are
    // cleared.
    t.Liquidacao.Origem.clear();
    t.Liquidacao.FormaPagto.clear();
}

} // namespace qelt::collection
