// HSBC: products by carteira, nosso número width and check characters, bar code, printed
// fields, code tables, the CNAB 400 remittance (layout LANCV08: header, one detail per CSB
// title, trailer) and the returns on the engine's readers: CNAB 400 (CSB or CNR by the
// header's service name) and CNAB 240 (segments T and U).
#include "collection/banks/hsbc/BancoHSBC.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <QScopedValueRollback>
#include <cstdlib>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoHSBC, cobHSBC);

namespace {

// The last n characters, left-filled with zeros when shorter.
QString UltimosHSBC(const QString& texto, int n) {
    // With n = 5, "123" becomes "00123" and "1234567" becomes "34567": excess characters are cut
    // from the left, where the leading zeros would be.
    return texto.size() >= n ? texto.right(n) : PadLeft(texto, n, u'0');
}

// Accepts the letters or the number: "CSB", "1", "01" and " 1 " all mean product 1. The letters
// are case-sensitive. ok is tested because toInt gives 0 for text that is not a number, and that
// must not pass as a match.
bool ProdutoHSBC(const QString& carteira, QStringView sigla, int numero) {
    const QString aparada = carteira.trimmed();
    if (aparada == sigla) return true;
    bool ok = false;
    return aparada.toInt(&ok) == numero && ok;
}

// A type missing from the table is sent as "01".
QString ComandoHSBC(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"hsbc", u"ComandoHSBC", tipo, u"01");
}

// An espécie without an entry goes into the record as the title holds it, so a title may also
// carry the bank's code directly.
QString EspecieHSBC(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"hsbc", u"Especies", especie.trimmed());
    return codigo ? QString::fromUtf8(codigo) : especie;
}

// Whole days between two dates, whichever comes first.
qint64 DiasEntreHSBC(const QDate& a, const QDate& b) {
    // The 10th and the 15th are 5 days apart in either order, which keeps a minus sign out of the
    // digit fields. A missing date counts as 0 days.
    return (a.isValid() && b.isValid()) ? std::llabs(a.daysTo(b)) : 0;
}

// Ag4 and AccDV7 of the header and the detail.
QString AgenciaHSBC(const TVizeCedente& c) {
    // Punctuation is removed before padding, so "12-3" becomes "0123".
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0');
}

// Account and digit share seven positions: account 1234 with digit 5 gives "0012345". Just the
// account is reduced to digits; the digit is joined as stored.
QString ContaDigitoHSBC(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Conta()) + c.ContaDigito, 7, u'0');
}

// The variant of the CNAB 400 reader that reads a CNR file.
constexpr int kArquivoCNR = 1;

// A two-character code where blanks read "00"; anything else must be a number.
int CodigoEstritoHSBC(QString& codigo) {
    // The argument is changed in place, so after the call the caller's text also reads "00"
    // instead of blanks.
    if (codigo.trimmed().isEmpty()) codigo = u"00"_s;
    return InteiroEstrito(codigo);
}

} // namespace

TVizeBancoHSBC::TVizeBancoHSBC(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"hsbc") {}

bool TVizeBancoHSBC::EhCSB(const QString& Carteira) {
    return ProdutoHSBC(Carteira, u"CSB", 1);
}

bool TVizeBancoHSBC::EhCNR(const QString& Carteira) {
    return ProdutoHSBC(Carteira, u"CNR", 2);
}

// A CSB title holds five digits of its own, because MontarCampoNossoNumero puts the convênio in
// front of them. While a return is read, fLendoRetorno lifts that limit so that the longer number
// from the file fits. The carteira decides the width, so it must be set on the title before the
// nosso número.
int TVizeBancoHSBC::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    if (Carteira.trimmed().isEmpty())
        throw qelt::Exception(u"Banco HSBC requer que a carteira seja informada antes do Nosso Número."_s);
    // Each title by its own product: a CSB title does not narrow the CNR ones after it.
    if (EhCSB(Carteira) && !fLendoRetorno) return 5;
    return fpTamanhoMaximoNossoNum;
}

QString TVizeBancoHSBC::CalcularDigitoModulo11(const QString& Documento) {
    return Comum::DigitoModulo11(fpModulo, Documento);
}

// Gives three characters: a modulo 11 digit over the 13-digit number, the fixed "4", and a second
// modulo 11 digit over a sum. The due date and the cedente code are part of that sum, so changing
// either can change the last digit.
QString TVizeBancoHSBC::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nn = UltimosHSBC(ATitulo->NossoNumero(), 13);
    const QString d1 = CalcularDigitoModulo11(nn);
    // Added as numbers, not joined as text. For number 12345 with a first digit of 7, cedente code
    // 1234567 and due date 100326, the sum is 1234574 + 1234567 + 100326 = 2569467. The cedente
    // code must be numeric, since InteiroEstrito reads it strictly.
    const qint64 soma = (nn + d1 + u'4').toLongLong() + qint64(InteiroEstrito(Cedente().CodigoCedente)) +
                        DataCNAB(ATitulo->Vencimento(), u"ddmmyy"_s).toLongLong();
    return d1 + u'4' + CalcularDigitoModulo11(QString::number(soma));
}

// Day of the year in three digits, then the last digit of the year: day 69 of a year ending in 6
// gives "0696". No date gives "0000", which keeps the width at four.
QString TVizeBancoHSBC::CalcularDataJuliana(const QDate& Data) {
    if (!Data.isValid()) return u"0000"_s;
    return CampoZ(Data.dayOfYear(), 3) + QString::number(Data.year() % 10);
}

// A CNR number is printed as it is, with a hyphen and its three check characters. A CSB number
// becomes ten digits plus one check digit, without separators, and both the bar code and the
// remittance detail take it from here.
QString TVizeBancoHSBC::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    if (!EhCSB(ATitulo->Carteira()))
        return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
    const QString n = ATitulo->NossoNumero();
    // Up to five digits are the title's own part and get the convênio in front: "12345" and
    // "00678" give "1234500678". A longer number, as read from a return, already includes it, so
    // its last ten digits are used and the convênio is not added twice.
    const QString base =
        n.size() <= 5 ? PadLeft(Cedente().Convenio.trimmed(), 5, u'0') + n.right(5) : n.right(10);
    return base.right(10) + Comum::DigitoModulo11(fpModulo, base, 7);
}

// CSB shows the agency before the cedente code, CNR the code alone.
QString TVizeBancoHSBC::MontarCampoCodigoCedente(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return EhCSB(ATitulo->Carteira()) ? c.Agencia() + u'-' + c.CodigoCedente : c.CodigoCedente;
}

// Builds the 44 digits of the bar code: bank and currency (4), general digit (1), due date factor
// (4), amount (10) and free field (25). The product decides the free field, and a carteira that is
// neither CSB nor CNR throws.
QString TVizeBancoHSBC::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const TVizeCedente& c = Cedente();
    QString campoLivre;
    if (EhCSB(carteira)) {
        // The parts are 11 + 4 + 5 + 2 + 3 = 25 positions: nosso número with its digit, agency,
        // account, account digit and the fixed "001". This holds for an account of up to five
        // digits and a digit of up to two.
        campoLivre = PadLeft(MontarCampoNossoNumero(ATitulo), 13, u'0').right(11) +
                     PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + PadLeft(OnlyNumber(c.Conta()), 5, u'0') +
                     PadLeft(OnlyNumber(c.ContaDigito), 2, u'0') + u"001"_s;
    } else if (EhCNR(carteira)) {
        // The parts are 7 + 13 + 4 + 1 = 25 positions: cedente code, nosso número, due date as day
        // and year digit, and the fixed "2".
        campoLivre = PadLeft(c.CodigoCedente.trimmed(), 7, u'0') + UltimosHSBC(ATitulo->NossoNumero(), 13) +
                     CalcularDataJuliana(ATitulo->Vencimento()) + u'2';
    } else {
        throw qelt::Exception(u"Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""_s);
    }
    const QString inicio = CampoZ(fpAOwner->Numero(), 3) + u'9';
    const QString campo = FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                          CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    // The general digit is computed over the other 43 digits and then placed fifth, between the
    // currency code and the due date factor, so both parts must be complete before it is worked
    // out.
    return inicio + DigitoGeralCodigoBarras(inicio + campo) + campo;
}

// Agency and account are set through the same two helpers as in the detail, so header and details
// carry identical values.
void TVizeBancoHSBC::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderHSBC400"), Fontes());
    registro.Campo(u"conta.agencia", AgenciaHSBC(c)).Campo(u"conta.com_dv", ContaDigitoHSBC(c));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Appends one detail per title and no further records. The carteira is checked first, so a title
// that is refused leaves aRemessa unchanged.
void TVizeBancoHSBC::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    // The records carry the CSB nosso número with its digit; CNR titles are not registered.
    if (!EhCSB(t.Carteira()))
        throw qelt::Exception(u"HSBC: a remessa aceita apenas títulos da carteira CSB (título "_s +
                              t.NumeroDocumento.trimmed() + u")."_s);
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString ocorrencia = ComandoHSBC(t.OcorrenciaOriginal.Tipo);
    const QString dataDesconto = Comum::DataDesde2000(t.DataDesconto);
    const QString instrucao1 = t.Instrucao1.trimmed();
    const bool multa = t.PercentualMulta > 0;
    // The fine as money: 2 percent of 1000.00 is 20.00, written "0000002000". Instructions 22 and
    // 24 use this amount, while 15, 16, 73 and 74 use the percentage, written "0200".
    const QString valorMulta = CampoValor(t.PercentualMulta / 100.0 * t.ValorDocumento(), 10);
    // The fine's start is taken from DataMoraJuros: five days from the due date give "005".
    const QString diasMulta = CampoZ(DiasEntreHSBC(t.DataMoraJuros, t.Vencimento()), 3);
    const QString percentualMulta = CampoValor(t.PercentualMulta, 4);
    QString campoX;
    // One 13-position field serves several purposes, and the first case that fits wins. A rebate
    // on commands 04 and 05 goes before any fine. Each fine layout fills the same width: 6 + 4 + 3
    // for instructions 15, 16, 73 and 74, and 10 + 3 for 22 and 24. An instruction without a fine,
    // or any other one, gives 13 zeros. A new case has to keep the 13 positions.
    if ((ocorrencia == u"04" || ocorrencia == u"05") && t.ValorAbatimento > 0)
        campoX = CampoValor(t.ValorAbatimento, 13);
    else if ((instrucao1 == u"15" || instrucao1 == u"16") && multa)
        campoX = DataCNAB(t.DataMoraJuros, u"ddmmyy"_s) + percentualMulta + CampoB(3);
    else if (instrucao1 == u"22" && multa)
        campoX = valorMulta + diasMulta;
    else if (instrucao1 == u"24" && multa)
        campoX = valorMulta + u"000"_s;
    else if ((instrucao1 == u"73" || instrucao1 == u"74") && multa)
        campoX = CampoB(6) + percentualMulta + diasMulta;
    else
        campoX = QString(13, u'0');
    const QString tipoSacado = Comum::CodigoPessoa(s.Pessoa);
    // The digits: a CEP kept with its hyphen would lose its last digit to the suffix field.
    const QString cep = OnlyNumber(s.CEP);
    // Days from the due date to the protest, in two digits: five days give "05". Without a protest
    // date the field is blank, not "00".
    const QString diasProtesto =
        t.DataProtesto().isValid() ? CampoZ(DiasEntreHSBC(t.Vencimento(), t.DataProtesto()), 2) : CampoB(2);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheHSBC400"), Fontes(ATitulo));
    // The nosso número goes in with its check digit, 11 digits for a title number of up to five
    // digits filled to that width. The sequence is size + 1, so the first title after the header
    // is record 2.
    registro.Campo(u"conta.agencia", AgenciaHSBC(c))
        .Campo(u"conta.com_dv", ContaDigitoHSBC(c))
        .Campo(u"titulo.nosso_numero", OnlyNumber(MontarCampoNossoNumero(ATitulo)))
        .Campo(u"desconto2.data", dataDesconto)
        .Valor(u"desconto2.valor", t.ValorDesconto)
        .Campo(u"desconto3.data", dataDesconto)
        .Valor(u"desconto3.valor", t.ValorDesconto)
        .Campo(u"movimento", ocorrencia)
        .Campo(u"titulo.especie", EspecieHSBC(t.EspecieDoc))
        .Campo(u"instrucao.1", t.Instrucao1)
        .Campo(u"instrucao.2", t.Instrucao2)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", dataDesconto)
        .Campo(u"abatimento_multa", campoX)
        .Campo(u"sacado.tipo_inscricao", tipoSacado)
        .Campo(u"sacado.endereco", s.Logradouro + s.Numero + s.Complemento)
        .Campo(u"sacado.cep", cep.mid(0, 5))
        .Campo(u"sacado.cep_sufixo", cep.mid(5, 3))
        .Campo(u"boleto.tipo", c.ResponEmissao == tbCliEmite ? u" "_s : u"S"_s)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

// A CNR file, told by the header's service name, reads its own positions.
void TVizeBancoHSBC::LerRetorno400(QStringList& ARetorno) {
    // Set for the whole read so that CalcularTamMaximoNossoNumero lets longer CSB numbers through.
    // The rollback object restores the old value on leaving, also when a check throws, so a failed
    // read does not change how later titles are limited.
    const QScopedValueRollback lendo(fLendoRetorno, true);
    // Starts from the CSB positions of the table; a CNR file replaces the ones that differ, and
    // the rest stay in force.
    TLeitura400 l = LeituraDaTabela400();
    if (Ler(ARetorno.value(0), u"RetornoHeader400", u"servico").trimmed() == u"COBRANCA CNR") {
        // The variant travels with the reading data to LerCabecalhoRetorno400, which treats a CNR
        // header differently.
        l.variante = kArquivoCNR;
        l.seuNumero = Posicao(u"RetornoCNR400", u"titulo.seu_numero");
        l.nossoNumero = Posicao(u"RetornoCNR400", u"titulo.nosso_numero");
        l.dataCredito = Posicao(u"RetornoCNR400", u"credito.data");
    }
    LerRetorno400Com(ARetorno, l);
}

// Reads the header and the first detail, checks them against the cedente unless the file may
// define it, and then writes the cedente from the file. ARetorno must hold at least one line.
void TVizeBancoHSBC::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const bool cnr = leitura.variante == kArquivoCNR;
    const QString& header = ARetorno[0];
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).toString();
    };
    const QString codigo = cabecalho(u"cedente.codigo");
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    // Skipped for CNR, whose credit date is looked up in the details through the position set in
    // LerRetorno400.
    if (!cnr) boleto.DataCreditoLanc = DataDDMMYY(cabecalho(u"credito.data"));

    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0);
    // The type tells which columns hold the document: 11 the CPF, 14 the CNPJ. Any other type
    // leaves it empty, and the document check below is then skipped.
    const QString documento = tipoInscricao == 11   ? Ler(detalhe, u"Retorno400", u"cedente.cpf").toString()
                              : tipoInscricao == 14 ? Ler(detalhe, u"Retorno400", u"cedente.cnpj").toString()
                                                    : QString();

    if (!boleto.LeCedenteRetorno) {
        if (!documento.isEmpty() && documento != OnlyNumber(c.CNPJCPF()))
            throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        const QString codigoCedente = OnlyNumber(c.CodigoCedente);
        // The two defaults differ on purpose of the comparison: a file code that is not a number
        // reads as -1 and an unusable cedente code as 0, so two unreadable values do not count as
        // equal. Leading zeros do not matter.
        if (StrToInt64Def(codigo, -1) != StrToInt64Def(codigoCedente, 0))
            throw qelt::Exception(u"Cedente do arquivo inválido\r\rInformado = "_s + codigoCedente +
                                  u"\rEsperado = "_s + codigo);
        const QString agenciaCedente = OnlyNumber(c.Agencia());
        // Compared as text, unlike the code and the account, so "0123" and "123" are different
        // agencies here.
        if (agencia != agenciaCedente)
            throw qelt::Exception(u"Agencia do arquivo inválido\r\rInformado = "_s + agenciaCedente +
                                  u"\rEsperado = "_s + agencia);
        if (StrToInt64Def(conta, -1) != StrToInt64Def(c.Conta(), 0))
            throw qelt::Exception(u"Conta do arquivo inválido\r\rInformado = "_s +
                                  QString::number(StrToInt64Def(c.Conta(), 0)) + u"\rEsperado = "_s +
                                  QString::number(StrToInt64Def(conta, 0)));
    }

    // From here on the cedente is overwritten in both modes, which is why the checks that can
    // throw come first. A CNR file leaves the cedente's document alone.
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    if (!cnr) c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito.clear();
    c.SetConta(conta);
    c.ContaDigito = cabecalho(u"conta.dv");
    c.SetTipoInscricao(tipoInscricao == 11 ? pFisica : pJuridica);
}

// The occurrence is read as a number before the motives, and a blank one counts as 0. The same
// strict reader is handed on for the motive codes, along with the positions of the protest reply
// and of the motives.
void TVizeBancoHSBC::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    LerMotivos400(ALinha, *ATitulo, CodigoEstritoHSBC(ocorrencia), CodigoEstritoHSBC,
                  Posicao(u"Retorno400", u"protesto.resposta"), Posicao(u"Retorno400", u"motivos"));
}

void TVizeBancoHSBC::LerRetorno240(QStringList& ARetorno) {
    // Needed here for the same reason as in LerRetorno400: CSB numbers in the file are longer than
    // the five digits allowed when a title is entered.
    const QScopedValueRollback lendo(fLendoRetorno, true);
    LerRetorno240Com(ARetorno, LeituraDaTabela240());
}

// Takes agency, account and name from the file header, and the credit date and document from the
// batch header on the second line. Unlike the CNAB 400 reader, it changes the cedente just when
// LeCedenteRetorno is set.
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
    const QString credito = doLote(u"credito.data");
    // Day, month and the first two digits of the year are enough to tell a date from zeros or
    // blanks: "10032026" gives 100320 and is stored, while "00000000" leaves the earlier credit
    // date in place.
    if (StrToInt64Def(credito.left(6), 0) != 0) boleto.DataCreditoLanc = DataDDMMYYYY(credito);
    // The type the cedente already has decides which field is read. Cutting from the right drops
    // the zeros in front when the field is wider: "000012345678901" gives the CPF "12345678901".
    const QString documento = c.TipoInscricao() == pJuridica ? doLote(u"cedente.cnpj").trimmed().right(14)
                                                             : doLote(u"cedente.cpf").trimmed().right(11);

    // Runs before any cedente field is written, with account and digit joined as one text.
    ValidarDadosRetorno(agencia, conta + digito, documento, true);
    if (boleto.LeCedenteRetorno) {
        c.Nome = cabecalho(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digito;
        // The cedente code is rebuilt from account and digit, so "12345" and "67" give "1234567".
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
    const int banco = StrToIntDef(Ler(ALinha, u"RetornoT", u"liquidacao.banco"), -1);
    // Zeros in the file mean the title was paid at this bank and are replaced by its own number.
    // An unreadable field reads as -1 and stays so, which keeps it apart from that case.
    t.Liquidacao.Banco = banco == 0 ? fpNumero : banco;
    t.Liquidacao.Agencia = Ler(ALinha, u"RetornoT", u"liquidacao.agencia").toString();
    // Emptied after the base call, so no value from there or from an earlier read remains on the
    // title.
    t.Liquidacao.Origem.clear();
    t.Liquidacao.FormaPagto.clear();
}

} // namespace qelt::collection
