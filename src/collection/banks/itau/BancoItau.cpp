// Itaú: identity, DAC of the nosso número, free field of the bar code, printed fields,
// species and inscription codes, and the protest data both remittances share.
#include "collection/banks/itau/BancoItau.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoItau, cobItau);

// A carteira that is not in the table yields a null pointer, which is tested before the
// comparison, so it belongs to no kind and the answer is false.
bool TVizeBancoItau::CarteiraDoTipo(const QString& carteira, const char* tipo) {
    const char* lido = TextosDados::TextoDoCodigo(u"itau", u"Carteiras", carteira);
    return lido && qstrcmp(lido, tipo) == 0;
}

namespace {

// One row of the species tables: the abbreviation compared with the title's EspecieDoc and the
// code returned for it.
struct TEspecieItau {
    const char* sigla;
    const char* codigo;
};

} // namespace

// The folder and identity names are parameters so that a derived class can give its own; the
// defaults are Itaú's.
TVizeBancoItau::TVizeBancoItau(TVizeBanco* AOwner, QStringView pasta, QStringView identidade)
    : TVizeBancoClass(AOwner, pasta, identidade) {}

// Sets modulo 10 on the shared fpModulo besides returning the digits. Agency 1234, account 56789,
// carteira 109 and number 42 give 12345678910900000042; a carteira filed as "sem_agencia_conta"
// gives just 10900000042.
QString TVizeBancoItau::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    fpModulo.FormulaDigito = frModulo10;
    const QString nosso = PadLeft(ATitulo->NossoNumero(), 8, u'0');
    const QString& carteira = ATitulo->Carteira();
    if (CarteiraDoTipo(carteira, "sem_agencia_conta")) return carteira + nosso;
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.Conta() + carteira + nosso;
}

// Three digits of carteira, eight of number, the DAC, ten of agency, account and digit, and three
// zeros make 25. No length is checked here, so the agency must have four digits and the account
// five.
QString TVizeBancoItau::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return ATitulo->Carteira() + PadLeft(ATitulo->NossoNumero(), 8, u'0') +
           CalcularDigitoVerificador(ATitulo) + OnlyNumber(c.Agencia() + c.Conta() + c.ContaDigito) +
           u"000"_s;
}

QString TVizeBancoItau::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    // With a size of 8, carteira 109 and number 42 become 109/00000042- followed by the DAC. The
    // dash goes in at 12 because the slash has already moved the number one place. qMin keeps both
    // marks inside a shorter text.
    QString texto = ATitulo->Carteira() + PadLeft(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
    texto.insert(qMin<qsizetype>(3, texto.size()), u'/');
    texto.insert(qMin<qsizetype>(12, texto.size()), u'-');
    return texto + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoItau::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

// CNAB 240 compares the species as given, letter case aside; CNAB 400 without its blanks.
QString TVizeBancoItau::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const bool cnab240 = VIZeBoleto().LayoutRemessa == c240;
    const QString especie = cnab240 ? ATitulo->EspecieDoc : ATitulo->EspecieDoc.trimmed();
    const Qt::CaseSensitivity caixa = cnab240 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The first matching row wins, and a species not in the table is sent as "99".
    for (const TEspecieItau& e :
         TextosDados::Tabela<TEspecieItau>(u"itau", cnab240 ? u"kEspeciesItau240" : u"kEspeciesItau400"))
        if (especie.compare(QLatin1StringView(e.sigla), caixa) == 0) return QString::fromLatin1(e.codigo);
    return u"99"_s;
}

QString TVizeBancoItau::CodigoInscricaoSacado(TVizeTitulo* ATitulo) {
    const TVizePessoa pessoa = ATitulo->Sacado.Pessoa;
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : u"9"_s);
}

QString TVizeBancoItau::MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    QString codigo;
    // Protest takes precedence over negativation. If the protest date is after the due date but
    // the day type is neither of the two, the code stays empty and negativation is not tried.
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        if (t.TipoDiasProtesto() == diCorridos)
            codigo = u"81"_s;
        else if (t.TipoDiasProtesto() == diUteis)
            codigo = u"82"_s;
    } else if (t.DataNegativacao().isValid() && t.DataNegativacao() > t.Vencimento()) {
        codigo = u"66"_s;
    }
    // An instruction already on the title is kept, yet the code is still returned.
    if (!codigo.isEmpty() && DoisDigitos(t.Instrucao1.trimmed()) == u"00") t.Instrucao1 = codigo;
    return codigo;
}

// Leaves its result in two members that DiasProtestoEscritos reads, so it has to run for the same
// title first.
void TVizeBancoItau::DefinirDataProtestoNegativacao(TVizeTitulo* ATitulo) {
    const TVizeTitulo& t = *ATitulo;
    const QString codigo = CodigoProtestoNegativacao(ATitulo);
    if (codigo == u"7") {
        fDataProtestoNegativacao = t.DataNegativacao();
        fDiasProtestoNegativacao = QString::number(t.DiasDeNegativacao());
    } else if (codigo == u"0" && t.DataLimitePagto.isValid()) {
        fDataProtestoNegativacao = t.DataLimitePagto;
        fDiasProtestoNegativacao = QString::number(t.Vencimento().daysTo(t.DataLimitePagto));
    } else if (codigo != u"3" && codigo != u"8") {
        fDataProtestoNegativacao = t.DataProtesto();
        fDiasProtestoNegativacao = QString::number(t.DiasDeProtesto());
    } else {
        // Clears the values so that those of the previous title are not carried over.
        fDataProtestoNegativacao = QDate();
        fDiasProtestoNegativacao = u"0"_s;
    }
}

QString TVizeBancoItau::DiasProtestoEscritos(TVizeTitulo* ATitulo) const {
    // A date equal to the due date still gives "00"; five days with a later date give "05".
    if (fDataProtestoNegativacao.isValid() && fDataProtestoNegativacao > ATitulo->Vencimento())
        return CampoN(fDiasProtestoNegativacao, 2);
    return u"00"_s;
}

QString TVizeBancoItau::DigitoAgenciaContaFormatado() {
    // An empty account digit is written as "0", so the position is filled.
    return PadLeft(Cedente().ContaDigito, 1, u'0');
}

QString TVizeBancoItau::CodigoLiquidacao_Descricao(const QString& CodLiquidacao) {
    const QString codigo = CodLiquidacao.trimmed();
    // Each row needs at least two columns, the code and its description.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"itau", u"kLiquidacoesItau"))
        if (codigo.compare(QString::fromUtf8(l[0]), Qt::CaseInsensitive) == 0) return QString::fromUtf8(l[1]);
    return {};
}

QString TVizeBancoItau::CodEspecieToEspecieDoc(int CodEspecie) {
    const char* especie = TextosDados::Texto(TextosDados::Textos(u"itau", u"Especies"), CodEspecie);
    // A code without a text is taken as "DV".
    return especie ? QString::fromUtf8(especie) : u"DV"_s;
}

} // namespace qelt::collection
