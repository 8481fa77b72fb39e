// Banrisul: identity, ASBACE key, bar code, printed fields and the CNAB 400 remittance.
#include "collection/banks/banrisul/BancoBanrisul.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Registers the Banrisul class under cobBanrisul and produces its printed fields, the free field
// of the bar code and the CNAB 400 lines. One pair of digit routines serves the nosso número, the
// free field and the remittance. In the remittance the header resets the running total and each
// title adds to it, so the header must be generated first. Generating a title line also fills
// blank instruction and interest codes in the title itself.
QELT_REGISTRAR_BANCO(TVizeBanrisul, cobBanrisul);

namespace {

// The agency (4) and the digits of the beneficiary code, zero-filled to 13.
QString ChaveCedenteBanrisul(const TVizeCedente& c) {
    // The zeros go in front of the agency, so the agency stays in the first four places only when
    // the code brings nine digits.
    return PadLeft(c.Agencia().trimmed().left(4) + OnlyNumber(c.CodigoCedente), 13, u'0');
}

// Strictly later: a date equal to the due date, or a missing one, does not count.
bool DataPosterior(const QDate& data, const QDate& vencimento) {
    return data.isValid() && data > vencimento;
}

int PrimeiroDigitoASBACE(const QString& Texto) {
    int soma = 0, peso = 2;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        int produto = InteiroEstrito(Texto.at(i)) * peso;
        // Taking 9 from a two-digit product equals adding its digits. The weights alternate 2 and
        // 1 from the right.
        if (produto > 9) produto -= 9;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

// Finds the modulo 11 digit over the text plus the first digit, with weights 2 to 7 from the
// right. It may change PrimeiroDigito, so the caller must use the value left there and not the one
// it passed in.
int SegundoDigitoASBACE(const QString& Texto, int& PrimeiroDigito) {
    // D1 is the rightmost digit (weight 2), so at most one new try is ever needed; the
    // bound only guards the loop.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        const QString chave = Texto + QString::number(PrimeiroDigito);
        int soma = 0, peso = 2;
        for (qsizetype i = chave.size() - 1; i >= 0; --i, peso = peso == 7 ? 2 : peso + 1)
            soma += InteiroEstrito(chave.at(i)) * peso;
        const int resto = soma % 11;
        if (resto == 0) return 0;
        if (resto > 1) return 11 - resto;
        // Remainder 1 would need the digit 10. For the text 70 the first digit is 3 and 703 sums
        // to 34, remainder 1; with 4, the sum is 36, remainder 3, and the second digit is 8.
        PrimeiroDigito = (PrimeiroDigito + 1) % 10;
    }
    return 0;
}

} // namespace

TVizeBanrisul::TVizeBanrisul(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"banrisul") {
    fpOrientacoesBanco.append(u"SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"_s);
}

QString TVizeBanrisul::CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito) {
    int d1 = PrimeiroDigitoASBACE(ChaveASBACESemDigito);
    const int d2 = SegundoDigitoASBACE(ChaveASBACESemDigito, d1);
    // Both digits are turned into text only now, after the second routine may have raised d1; for
    // 70 the result is "48", not one starting with 3.
    return QString::number(d1) + QString::number(d2);
}

QString TVizeBanrisul::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    // The number 12345678 prints as "12345678.25". Zeros on the left add nothing to either sum, so
    // the fill does not change the digits.
    const QString n8 = PadLeft(ATitulo->NossoNumero(), 8, u'0');
    return n8 + u'.' + CalculaDigitosChaveASBACE(n8);
}

QString TVizeBanrisul::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // In the new layout a code of 13 characters already starts with the agency, so it is not added
    // again.
    if (LayoutNovo()) return c.CodigoCedente.size() == 13 ? c.CodigoCedente : c.Agencia() + c.CodigoCedente;
    QString texto = c.Agencia().left(4);
    if (!c.AgenciaDigito.isEmpty()) texto += u'-' + c.AgenciaDigito;
    // Agency 0100 with digit 5 and code 123456789 prints as "0100-5/1234567-89".
    return texto + u'/' + c.CodigoCedente.mid(0, 7) + u'-' + c.CodigoCedente.mid(7, 2);
}

// The bank's code is its first seven digits, without the two check digits a longer one carries.
QString TVizeBanrisul::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // A 13-character code in the new layout loses its four agency digits here, because the agency
    // has its own place in the key.
    const QString codigo =
        (LayoutNovo() && c.CodigoCedente.size() == 13) ? c.CodigoCedente.mid(4, 9) : c.CodigoCedente;
    // The parts are 1, 1, 4, 7, 8 and 2 digits long, 23 in all, and the two check digits complete
    // the 25 of the free field.
    const QString chave = (c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s) + u'1' +
                          PadLeft(c.Agencia().trimmed().left(4), 4, u'0') +
                          PadLeft(OnlyNumber(codigo).left(7), 7, u'0') +
                          PadLeft(ATitulo->NossoNumero(), 8, u'0') + u"40"_s;
    return chave + CalculaDigitosChaveASBACE(chave);
}

void TVizeBanrisul::GerarRegistroHeader400(int, QStringList& ARemessa) {
    // The total starts again with each header; without this, the values of an earlier remittance
    // would be carried into the new one.
    fpVlrRegsCobranca = 0;
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderBanrisul400"), Fontes());
    registro.Campo(u"cedente.chave", ChaveCedenteBanrisul(c));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBanrisul::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QDate vencimento = t.Vencimento();

    // The default is written back to the title, so it stays there after the line is generated.
    if (t.CodigoMora().isEmpty()) t.SetCodigoMora(u"0"_s);
    const bool protesto = DataPosterior(t.DataProtesto(), vencimento);
    const bool baixa = DataPosterior(t.DataBaixa, vencimento);
    // With neither date after the due date, instruction 23 replaces even one that was filled in.
    // Otherwise an existing instruction is kept and a blank one becomes 09 for protest or 15 for
    // write-off, protest winning when both apply.
    if (!protesto && !baixa)
        t.Instrucao1 = u"23"_s;
    else if (t.Instrucao1.trimmed().isEmpty())
        t.Instrucao1 = protesto ? u"09"_s : u"15"_s;
    // A fine adds instruction 18 only where the second instruction is still blank.
    if (t.PercentualMulta > 0 && t.Instrucao2.trimmed().isEmpty()) t.Instrucao2 = u"18"_s;

    const QString carteira = c.CaracTitulo == tcVinculada ? u"C"_s
                             : c.CaracTitulo == tcVendor  ? u"F"_s
                                                          : u"1"_s;
    const QString especie = c.ResponEmissao == tbBancoEmite     ? u"06"_s
                            : c.ResponEmissao == tbBancoReemite ? u"04"_s
                                                                : u"08"_s;
    // A zero or negative amount goes out through CampoB instead of being written as a number.
    const auto seMaior = [](double valor, int n) { return valor > 0 ? CampoValor(valor, n) : CampoB(n); };
    const qint64 diasMora =
        DataPosterior(t.DataMoraJuros, vencimento) ? vencimento.daysTo(t.DataMoraJuros) : 0;
    // The same precedence as for the first instruction: the protest date, then the write-off date.
    // Due on 10 May with protest on 15 May gives "05". Both dates were tested as later than the
    // due date, so the count is at least 1.
    const QDate prazo = protesto ? t.DataProtesto() : baixa ? t.DataBaixa : QDate();
    const QString diasProtesto =
        prazo.isValid() ? PadLeft(QString::number(vencimento.daysTo(prazo)), 2, u'0') : CampoB(2);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheBanrisul400"), Fontes(ATitulo));
    // The check digits are computed from the unfilled number, which gives the same pair as the
    // printed field. The fine is sent in tenths of a percent with three digits, so 2% becomes
    // "020". The sequence counts the lines already in the list, which makes the first title after
    // the header record 2.
    registro.Campo(u"cedente.chave", ChaveCedenteBanrisul(c))
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", CalculaDigitosChaveASBACE(t.NossoNumero()))
        .Campo(u"mensagem", t.Mensagem.join(QString()).isEmpty() ? QString() : t.Mensagem.value(0))
        .Campo(u"titulo.carteira", carteira)
        .Campo(u"movimento", TextosDados::CodigoDoTipo(u"banrisul", u"ComandoBanrisul400",
                                                       t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", especie)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Campo(u"juros.codigo", t.CodigoMora().trimmed())
        .Campo(u"juros.valor", seMaior(t.ValorMoraJuros, 12))
        .Campo(u"desconto.data", t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : CampoB(6))
        .Campo(u"desconto.valor", seMaior(t.ValorDesconto, 13))
        .Campo(u"titulo.iof", seMaior(t.ValorIOF, 13))
        .Campo(u"titulo.abatimento", seMaior(t.ValorAbatimento, 13))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"multa.percentual",
               t.PercentualMulta > 0 ? CampoZ(qRound64(t.PercentualMulta * 10), 3) : CampoB(3))
        .Campo(u"juros.dias", diasMora)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    // Added once per generated line, so generating the same title twice counts its value twice.
    fpVlrRegsCobranca += t.ValorDocumento();
}

} // namespace qelt::collection
