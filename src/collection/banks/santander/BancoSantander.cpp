// Santander: identity, check digit of the nosso número, free field of the bar code,
// printed fields, species, inscription and protest codes both layouts share.
#include "collection/banks/santander/BancoSantander.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSantander, cobSantander);

TVizeBancoSantander::TVizeBancoSantander(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"santander") {
    fpLeitura240.totaisLoteDaCarteira = true; // its lot trailer totals the whole portfolio
}

bool TVizeBancoSantander::Layout240() const {
    // Read afresh from the boleto on each call, so the answer follows the current setting. Any
    // layout other than c240 is handled as CNAB 400.
    return VIZeBoleto().LayoutRemessa == c240;
}

QString TVizeBancoSantander::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    // The number is first brought to twelve places, then CNAB 400 keeps the last seven: 123456789
    // becomes 000123456789 and goes out as 3456789. Higher digits are lost there, so numbers must
    // differ within their last seven.
    const QString nosso = PadLeft(ATitulo->NossoNumero(), 12, u'0');
    if (Layout240()) return nosso;
    return PadLeft(nosso.right(7), 7, u'0');
}

QString TVizeBancoSantander::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    bool ok = false;
    const int carteira = ATitulo->Carteira().trimmed().toInt(&ok);
    static const char16_t* const kCarteiras[] = {u"102", u"101", u"201"}; // of 4, 5 and 6
    // Writes the three-digit code back into the title, so printing a number changes the carteira
    // that later steps read. A second call does no harm, since 101 is outside 4 to 6. As the text
    // is read as a number, "005" turns into 101 just as "5" does.
    if (ok && carteira >= 4 && carteira <= 6)
        ATitulo->SetCarteira(QString::fromUtf16(kCarteiras[carteira - 4]));
    const QString nosso = PadLeft(ATitulo->NossoNumero(), 12, u'0').left(12);
    if (VIZeBoleto().Configuracoes().WebService().VersaoDF == u"V1") return nosso;
    return nosso + u' ' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSantander::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // OnlyNumber drops the space that stands before the check digit, leaving twelve digits and the
    // digit. The call also converts the title's carteira as a side effect.
    const QString nosso = PadLeft(OnlyNumber(MontarCampoNossoNumero(ATitulo)), 13, u'0');
    // The pieces add up to 25 positions: 1 for the fixed 9, 7 for the beneficiary code, 13 for the
    // number, 1 for the fixed 0 and 3 for the modality.
    return u"9"_s + PadLeft(c.CodigoCedente.trimmed(), 7, u'0').left(7) + nosso + u"0"_s +
           PadLeft(c.Modalidade.trimmed(), 3, u'0');
}

QString TVizeBancoSantander::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoSantander::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString especie = ATitulo->EspecieDoc.trimmed();
    if (!Layout240()) {
        const char* codigo = TextosDados::TextoDoCodigo(u"santander", u"Especies400", especie);
        // CNAB 400 is lenient: a species without an entry goes out just as the title holds it.
        return codigo ? QString::fromLatin1(codigo) : ATitulo->EspecieDoc;
    }
    if (const char* codigo = TextosDados::TextoDoCodigo(u"santander", u"Especies240", especie))
        return QString::fromLatin1(codigo);
    // Second chance for a title that already holds a value from the second column of the table; it
    // is compared untrimmed and returned unchanged.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"santander", u"Especies240"))
        if (ATitulo->EspecieDoc == QLatin1StringView(l[1])) return ATitulo->EspecieDoc;
    throw qelt::Exception(u"Espécie de documento informada incorretamente!"_s);
}

QString TVizeBancoSantander::CodEspecieDocToTipo(const QString& CodEspecie) {
    // Text that is not a number is looked up as code 0.
    return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(u"santander", u"EspeciesLidas"),
                                                StrToIntDef(CodEspecie.trimmed(), 0)));
}

// By the order of the person kinds: individual, company, other, none.
QString TVizeBancoSantander::CodigoInscricaoSacado(TVizeTitulo* ATitulo) {
    static const char* const kCodigos[] = {"01", "02", "99", "00"};
    const int pessoa = ATitulo->Sacado.Pessoa;
    // A kind outside 0 to 3 is treated as none and gives "00".
    return QString::fromLatin1(kCodigos[pessoa >= 0 && pessoa < 4 ? pessoa : 3]);
}

// By the order of the characteristics, from simple to special direct.
QString TVizeBancoSantander::CodigoCaracteristicaTitulo(TVizeTitulo* ATitulo) {
    static const char kCodigos[] = "153415561";
    const int caracteristica = ATitulo->CaracTitulo;
    // The position in the string is the value of the characteristic, so value 3 gives '4'. Values
    // outside 0 to 8 fall back to '1'. Reordering the enumeration would change the codes in the
    // file.
    return QString(
        QChar::fromLatin1(caracteristica >= 0 && caracteristica < 9 ? kCodigos[caracteristica] : '1'));
}

// Calendar days 1, working days 2.
QString TVizeBancoSantander::CodigoOpcaoTitulo(TVizeTitulo* ATitulo) {
    const int dias = ATitulo->TipoDiasProtesto();
    return dias == diCorridos || dias == diUteis ? QString::number(dias + 1) : u"0"_s;
}

QString TVizeBancoSantander::MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    // The title itself is changed, here and below, so a caller that writes Instrucao1 or
    // Instrucao2 must call this method first.
    t.Instrucao1 = t.Instrucao1.trimmed();
    t.Instrucao2 = t.Instrucao2.trimmed();
    if (Layout240()) {
        QString dias;
        // CNAB 240 returns four characters: protest code, two digits of days, return code. Without
        // a valid protest date or at least one day, and with Instrucao2 empty, the result is
        // "0002". With five working days and both instructions empty it is "2052".
        if (!t.DataProtesto().isValid() || t.DiasDeProtesto() < 1) {
            t.Instrucao1 = u"0"_s;
            dias = u"00"_s;
        } else {
            static const QStringList kProtesto{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s};
            if (!kProtesto.contains(t.Instrucao1)) t.Instrucao1 = CodigoOpcaoTitulo(ATitulo);
            dias = PadLeft(QString::number(t.DiasDeProtesto()), 2, u'0').left(2);
        }
        if (t.Instrucao2.isEmpty())
            t.Instrucao2 = u"2"_s;
        else if (t.Instrucao2 != u"1" && t.Instrucao2 != u"2" && t.Instrucao2 != u"3")
            throw qelt::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
        return t.Instrucao1 + dias + t.Instrucao2;
    }
    // CNAB 400 returns just the days between due date and protest, and only when the protest falls
    // after the due date.
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        const QString dias = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
        // Instruction 06 must accompany the days. It is set once: in Instrucao1 when that is
        // empty, otherwise in Instrucao2, and not at all if either already holds it.
        if (t.Instrucao1 != u"06" && t.Instrucao2 != u"06")
            (t.Instrucao1.isEmpty() ? t.Instrucao1 : t.Instrucao2) = u"06"_s;
        return dias;
    }
    return u"00"_s;
}

// The digit is read too when the whole number is asked for.
QStringView TVizeBancoSantander::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    // The width is kept in a shared field, not just used here; DefineRejeicaoComplementoRetorno
    // puts it back to 12.
    fpTamanhoMaximoNossoNum = VIZeBoleto().LerNossoNumeroCompleto ? 13 : 12;
    return Ler(ALinha, u"RetornoT", u"titulo.nosso_numero").left(fpTamanhoMaximoNossoNum);
}

} // namespace qelt::collection
