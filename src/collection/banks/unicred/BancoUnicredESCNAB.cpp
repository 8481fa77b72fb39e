// Unicred do Brasil files: the headers with the 944 name switch, the CNAB 400 detail, the
// CNAB 240 segments and the hooks of the base readers.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/unicred/BancoUnicredES.h"

#include <algorithm>
#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Both headers ask here for the bank name, so they cannot disagree about lot version 944.
QString TVizeBancoUnicredES::NomeHeaderUnicred() const {
    return fpLayoutVersaoLote == 944 ? u"UNICRED"_s : fpNome;
}

void TVizeBancoUnicredES::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    // Holds a reference to the name and a copy of its value, and writes the copy back when the
    // scope ends, by return or by exception.
    struct TNomeDeVolta { // the layout keeps its own name, also when the header fails
        QString& nome;
        QString antes;
        ~TNomeDeVolta() { nome = antes; }
    } volta{fpNome, fpNome};
    // The copy has to be taken before this assignment, or the replaced name would be the one
    // restored.
    fpNome = NomeHeaderUnicred();
    TVizeBancoClass::GerarRegistroHeader400(NumeroRemessa, ARemessa);
}

// Fills both headers by position: each value goes to the next open field of the record, so the
// order of the chain is the order of the layout, and a value added or dropped moves all that
// follow.
QString TVizeBancoUnicredES::GerarRegistroHeader240(int NumeroRemessa) {
    TVizeCedente& c = Cedente();
    // Completes the beneficiary itself and not a local copy, so later records use the digit as
    // well. An account digit of "12" supplies "2"; a digit already present is not replaced.
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);
    // The clock is read once, so the date and the time in the file header belong to the same
    // moment, even around midnight, and the lot header repeats that date.
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString tipo = TipoInscricaoCedenteRemessa();
    const QString documento = OnlyNumber(c.CNPJCPF());

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"unicred", u"HeaderArquivoBrasil240"));
    arquivo << fpNumero << tipo << documento << OnlyNumber(c.Agencia()) << DigitoAgenciaFormatado()
            << c.CodigoCedente.trimmed() << c.Nome << NomeHeaderUnicred() << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << fpLayoutVersaoArquivo
            << fpDensidadeGravacao;
    TRegistroCNAB lote(DescricoesDados::Registro(u"unicred", u"HeaderLoteBrasil240"));
    // 944 only selects this variant; the lot header carries version 44.
    lote << fpNumero << (fpLayoutVersaoLote == 944 ? 44 : fpLayoutVersaoLote) << tipo << documento
         << c.Agencia() << DigitoAgenciaFormatado() << c.Conta() << DigitoContaFormatado() << c.Nome
         << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

// Appends one CNAB 400 detail in capitals for the title. The record number comes from the size of
// the list, so earlier lines must already be there, one per entry.
void TVizeBancoUnicredES::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const QString protesto = CodigoProtestoNegativacao(ATitulo);
    // The fixed fine flag wins over the code in the title and is stored there, before the code for
    // the file is derived from it.
    if (t.MultaValorFixo) t.CodigoMulta = cmValorFixo;
    const QString codigoMulta = t.PercentualMulta > 0 ? DefineCodigoMulta400(t.CodigoMulta) : u"3"_s;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    // Decides two fields together: without a protest the code is "3" and the days are "00", so the
    // file cannot carry days without a protest code.
    const bool comProtesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const QDate dataDesconto = t.DataDesconto;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"unicred", u"DetalheBrasil400"));
    // The order of the chain must match the fields of DetalheBrasil400; SeuNumero appears twice
    // because the record has two places for it. Agency, account and carteira become 0 when they
    // are not numbers. Interest is passed in ten-thousandths, 1.25 as 12500. A discount date that
    // is invalid or before 2000 goes as six zeros, and the abatement is thirteen zeros unless the
    // command is "04".
    detalhe << StrToInt64Def(OnlyNumber(c.Agencia()), 0) << c.AgenciaDigito
            << CampoZCurto(StrToInt64Def(OnlyNumber(c.Conta()), 0), 7) << c.ContaDigito
            << StrToInt64Def(t.Carteira().trimmed(), 0) << t.SeuNumero << codigoMulta
            << ValorMultaUnicred(ATitulo, codigoMulta, 10, true)
            << DefineCodigoMoraJuros400(t.CodigoMoraJuros, std::llround(t.ValorMoraJuros * 10000))
            << DefineCaucionada(ATitulo) << comando << t.SeuNumero
            << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << DefineCodigoDesconto400(t.CodigoDesconto) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
            << (comProtesto ? protesto : u"3"_s) << (comProtesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s)
            << CampoValorCurto(t.ValorMoraJuros, 13)
            << (dataDesconto.isValid() && dataDesconto >= QDate(2000, 1, 1)
                    ? DataCNAB(dataDesconto, u"ddmmyy"_s)
                    : u"000000"_s)
            << CampoValorCurto(t.ValorDescontoAntDia, 13) << nosso + digito
            << (comando == u"04" ? CampoValor(t.ValorAbatimento, 13) : QString(13, u'0'))
            << CodigoInscricaoSacado(ATitulo) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro + u' ' + s.Numero << s.Bairro << s.CEP << s.Cidade << s.UF
            << qint64(aRemessa.size() + 1);
    aRemessa.append(detalhe.TextoMaiusculo());
}

// Prepares the values in which this bank differs and hands them to SegmentosUnicred240, which
// returns the text of the segments.
QString TVizeBancoUnicredES::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TSegmentos240 ajustes;
    // In SC only the first ten characters of the document number are sent, padded to fifteen.
    ajustes.numeroDocumento =
        Cedente().UF == u"SC" ? PadLeft(t.NumeroDocumento.left(10), 15) : t.NumeroDocumento;
    ajustes.caucionada = DefineCaucionada(ATitulo);
    ajustes.codigoProtesto = CodigoProtestoNegativacao(ATitulo);
    ajustes.diasProtesto = u"00"_s;
    // One field serves the days of a protest and of a negative record, and the code tells which of
    // the two properties fills it. A missing count stops the remittance with an exception, because
    // a code that announces an action would otherwise go out with "00" days.
    if (ajustes.codigoProtesto == u"1" || ajustes.codigoProtesto == u"2") {
        if (t.DiasDeProtesto() < 1) throw qelt::Exception(u"Informar a propriedade DiasDeProtesto !"_s);
        ajustes.diasProtesto = CampoZ(t.DiasDeProtesto(), 2);
    } else if (ajustes.codigoProtesto == u"4" || ajustes.codigoProtesto == u"5") {
        if (t.DiasDeNegativacao() < 1) throw qelt::Exception(u"Informar a propriedade DiasDeNegativacao !"_s);
        ajustes.diasProtesto = CampoZ(t.DiasDeNegativacao(), 2);
    }
    ajustes.moraZeradaNoCodigo5 = true;
    ajustes.multaTruncada = true;
    return SegmentosUnicred240(ATitulo, ajustes);
}

int TVizeBancoUnicredES::DefinePosicaoNossoNumeroRetorno() {
    return VIZeBoleto().LayoutRemessa == c240 ? 39 : 71;
}

// Reads positions 59 to 73, the same as NumeroDocumentoRetorno240 below, so in a CNAB 240 file
// both numbers are equal. Any other layout uses the base reader.
QStringView TVizeBancoUnicredES::SeuNumeroRetorno240(const QString& ALinha) {
    return VIZeBoleto().LayoutRemessa == c240 ? CopyView(ALinha, 59, 15)
                                              : TVizeBancoClass::SeuNumeroRetorno240(ALinha);
}

QStringView TVizeBancoUnicredES::NumeroDocumentoRetorno240(const QString& ALinha) {
    return VIZeBoleto().LayoutRemessa == c240 ? CopyView(ALinha, 59, 15)
                                              : TVizeBancoClass::NumeroDocumentoRetorno240(ALinha);
}

// Position 18 tells the kind of person. Both numbers end at position 32: a CNPJ fills all 14
// digits from 19, while the 11 digits of a CPF start at 22, after three positions of fill.
QString TVizeBancoUnicredES::DefinerCnpjCPFRetorno240(const QString& ALinha) {
    return Copy(ALinha, 18, 1) == u"1" ? Copy(ALinha, 22, 11) : Copy(ALinha, 19, 14);
}

void TVizeBancoUnicredES::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QString codigo = Copy(ALinha, 214, 8).trimmed();
    if (codigo.isEmpty()) return;
    // Code and text are added as a pair, so that the same index in both lists refers to the same
    // motive, even when the text is empty.
    ATitulo->MotivoRejeicaoComando.append(codigo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(codigo));
}

void TVizeBancoUnicredES::DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    ATitulo->CodigoLiquidacao = Copy(ALinha, 108, 3);
    ATitulo->CodigoLiquidacaoDescricao =
        CodigoLiquidacaoDescricao(StrToIntDef(ATitulo->CodigoLiquidacao, -1));
    ATitulo->ValorOutrasDespesas = 0;
}

// Takes file number, date, company code and name from the header, and agency, account and document
// from the first detail. Depending on LeCedenteRetorno, the beneficiary is either checked against
// the file or filled from it.
void TVizeBancoUnicredES::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    // The list must hold at least the header, because indexing an empty one is not allowed.
    const QString& header = ARetorno[0];
    const QString codigoEmpresa = Copy(header, 108, 14).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 101, 7), 0);
    // A date of zeros or other text leaves the boleto's date as it was.
    if (StrToInt64Def(CopyView(header, 95, 6), 0) > 0) boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));

    // Unlike the index above, value() gives an empty text when the file has no detail, and the
    // fields read from it are then empty too.
    const QString detalhe = ARetorno.value(1);
    const QString agencia = Copy(detalhe, 18, fpTamanhoAgencia).trimmed();
    const QString conta = Copy(detalhe, 23, 8).trimmed();
    const QString digitoConta = Copy(detalhe, 31, 1);
    const bool cpf = Copy(detalhe, 2, 2) == u"01";
    // Both documents end at position 17: a CNPJ starts at 4 and a CPF, three digits shorter, at 7.
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    // Runs before the beneficiary is changed, so a file refused here leaves it intact; the file
    // number and date of the boleto are already set by then.
    ValidarDadosRetorno(agencia, conta);
    // The code in the file has 14 digits, so the beneficiary's is brought to the same width before
    // they are compared. When the beneficiary is read from the file there is nothing to compare.
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(c.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    // The kind of person is taken from the file in both modes, and before the document that
    // belongs to it.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        // Only EVizeBoleto is caught, so that the remaining fields are still filled after a
        // refused document; any other exception ends the reading.
        try {
            c.SetCNPJCPF(documento);
        } catch (const EVizeBoleto&) {
            // a document the beneficiary refuses is not taken
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
        c.SetAgencia(agencia);
        // The agency digit is not read from the file but set to "0".
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
    }
}

QStringView TVizeBancoUnicredES::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                       const TLeitura400&) {
    // Positions 46 to 62, the 17 characters the constructor sets as the length of the number for
    // CNAB 400.
    return CopyView(ALinha, 46, 17);
}

void TVizeBancoUnicredES::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    t.SetCarteira(QString()); // the detail carries no carteira
    // The movement stands at 327 and 328, right after the motives; text that is not a number
    // counts as 0.
    const int movimento = StrToIntDef(CopyView(ALinha, 327, 2), 0);
    static const int kMovimentosRetorno[] = {0, 1, 6, 7, 9, 13, 14};
    // A listed movement leaves the occurrence type as it was, and any other replaces it with the
    // type of the remittance command of that number.
    if (std::find(std::begin(kMovimentosRetorno), std::end(kMovimentosRetorno), movimento) ==
        std::end(kMovimentosRetorno))
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipoRemessa(movimento);
    // Every pair is kept with its text, so that codes and texts stay side by side.
    for (int k = 0; k < 4; ++k) {
        // The four pairs start at 319, 321, 323 and 325. Blank pairs become "00", so each detail
        // adds four codes and four texts.
        QString par = Copy(ALinha, 319 + 2 * k, 2);
        if (par.trimmed().isEmpty()) par = u"00"_s;
        t.MotivoRejeicaoComando.append(par);
        t.DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(par));
    }
}

} // namespace qelt::collection
