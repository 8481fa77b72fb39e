// HSBC CNAB 400 remittance (layout LANCV08): header, one detail per CSB title, trailer.
#include "collection/TextosDados.h"
#include "collection/banks/hsbc/BancoHSBC.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

#include <cstdlib>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The movement code comes from the hsbc table, with "01" handed in as the default for a type that
// has no entry there.
QString ComandoHSBC(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"hsbc", u"ComandoHSBC", tipo, u"01");
}

// Looks the trimmed especie up in the table. One without an entry goes back exactly as it came,
// spaces included, so a title may already hold a bank code.
QString EspecieHSBC(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"hsbc", u"Especies", especie.trimmed());
    return codigo ? QString::fromUtf8(codigo) : especie;
}

// Whole days between two dates, whichever comes first.
qint64 DiasEntreHSBC(const QDate& a, const QDate& b) {
    // A missing date counts as zero days, so the day fields built from it are still written as a
    // number.
    return (a.isValid() && b.isValid()) ? std::llabs(a.daysTo(b)) : 0;
}

// Ag4 and AccDV7 of the header and the detail.
QString AgenciaHSBC(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Agencia()), 4, u'0');
}

// The check digit is joined to the account before padding, so the zeros go in front of both:
// account 12345 with digit 6 gives "0123456".
QString ContaDigitoHSBC(const TVizeCedente& c) {
    return PadLeft(OnlyNumber(c.Conta()) + c.ContaDigito, 7, u'0');
}

} // namespace

void TVizeBancoHSBC::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderHSBC400"), Fontes());
    registro.Campo(u"conta.agencia", AgenciaHSBC(c))
        .Campo(u"conta.com_dv", ContaDigitoHSBC(c))
        .Data(u"arquivo.data", AgoraBoleto().date());
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Writes one detail line. The carteira is checked before anything else, so a refused title throws
// with aRemessa unchanged.
void TVizeBancoHSBC::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    // The records carry the CSB nosso número with its digit; CNR titles are not registered.
    if (!EhCSB(t.Carteira()))
        throw qelt::Exception(u"HSBC: a remessa aceita apenas títulos da carteira CSB (título "_s +
                              t.NumeroDocumento.trimmed() + u")."_s);
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString ocorrencia = ComandoHSBC(t.OcorrenciaOriginal.Tipo);
    // A date before 2000 is treated as no discount date and written as zeros. The same text later
    // fills all three discount date fields.
    const QString dataDesconto = (t.DataDesconto.isValid() && t.DataDesconto >= QDate(2000, 1, 1))
                                     ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                                     : u"000000"_s;
    const QString instrucao1 = t.Instrucao1.trimmed();
    const bool multa = t.PercentualMulta > 0;
    const QString valorMulta = CampoValor(t.PercentualMulta / 100.0 * t.ValorDocumento(), 10);
    const QString diasMulta = CampoZ(DiasEntreHSBC(t.DataMoraJuros, t.Vencimento()), 3);
    const QString percentualMulta = CampoValor(t.PercentualMulta, 4);
    QString campoX;
    // One field of thirteen positions serves either the abatement or the penalty, so the order of
    // the tests matters: commands 04 and 05 with an abatement win over any penalty instruction.
    // The penalty forms are a date (6), percentage (4) and blanks (3); an amount (10) and days
    // (3); or blanks (6), percentage (4) and days (3). A new form must also add up to thirteen or
    // the fields after it would shift.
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
    // A payer who is neither a person nor a company is written as "99".
    const QString tipoSacado = s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"99"_s;
    // The digits: a CEP kept with its hyphen would lose its last digit to the suffix field.
    const QString cep = OnlyNumber(s.CEP);
    // The field holds the days from due date to protest, not a date: due on the 10th and protested
    // on the 15th gives 5 in two positions. Without a protest date it stays blank.
    const QString diasProtesto =
        t.DataProtesto().isValid() ? CampoZ(DiasEntreHSBC(t.Vencimento(), t.DataProtesto()), 2) : CampoB(2);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheHSBC400"), Fontes(ATitulo));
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

} // namespace qelt::collection
