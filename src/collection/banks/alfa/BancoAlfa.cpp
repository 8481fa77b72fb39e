// Banco Alfa: digits, bar code and printed fields, the CNAB 400 detail and message records
// and the return read by the engine at a 4-digit agency.
#include "collection/banks/alfa/BancoAlfa.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAlfa, cobBancoAlfa);

namespace {

// The text read as a whole number (0 when it is not one), zero-filled to the width and cut
// to its leftmost digits.
QString ComoNumeroAlfa(const QString& texto, int largura) {
    // An empty text at width 4 gives "0000", "12" gives "0012", and "12345" is cut to "1234".
    return CampoZ(StrToInt64Def(texto, 0), largura);
}

} // namespace

TVizeBancoAlfa::TVizeBancoAlfa(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"alfa") {}

// Puts a two-position prefix before the eleven positions of the number. Carteiras 11, 21, 31 and
// 41 are replaced by "00", the others stand as they are: 12345678901 becomes "0012345678901" in
// carteira 11 and "1212345678901" in carteira 12. The comparison is on the exact text, so a
// carteira with blanks or extra zeros doesn't match.
QString TVizeBancoAlfa::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    const QString nosso = CampoN(ATitulo->NossoNumero(), 11);
    if (carteira == u"11" || carteira == u"21" || carteira == u"31" || carteira == u"41")
        return u"00"_s + nosso;
    return carteira + nosso;
}

void TVizeBancoAlfa::NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                               QString& ADigito) {
    // Only the digit's default survives: the number is replaced on both paths below, but the path
    // for slips issued by the bank returns before a digit is worked out. There the number is all
    // zeros, as wide as the carteira allows, and the digit stays "0".
    ANossoNumero = u"0"_s;
    ADigito = u"0"_s;
    if (Cedente().ResponEmissao == tbBancoEmite) {
        ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo->Carteira()), u'0');
        return;
    }
    ANossoNumero = CampoN(ATitulo->NossoNumero(), 11);
    ADigito = CalcularDigitoVerificador(ATitulo);
}

// Builds the 25 positions of the free field: agency 4, carteira 2, number 10, its digit 1, account
// 7 and a closing zero. The number arrives eleven wide and is read as a number first, which drops
// its leading zeros: "00000012345" goes in as "0000012345".
QString TVizeBancoAlfa::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    return ComoNumeroAlfa(c.Agencia(), 4) + ComoNumeroAlfa(ATitulo->Carteira(), 2) +
           ComoNumeroAlfa(nosso, 10) + digito + CampoN(c.Conta().right(7) + c.ContaDigito, 7) + u"0"_s;
}

// Prints the title's own number and does not go through NossoNumeroEDigitoRemessa, so the zeros
// used for slips issued by the bank don't show up here.
QString TVizeBancoAlfa::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ComoNumeroAlfa(OnlyNumber(ATitulo->NossoNumero()), 10) + u'-' + CalcularDigitoVerificador(ATitulo);
}

// Agency 12 and account 12345 print as "0012/0012345", followed by the account digit exactly as
// stored.
QString TVizeBancoAlfa::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return ComoNumeroAlfa(c.Agencia(), 4) + u'/' + ComoNumeroAlfa(OnlyNumber(c.Conta()), 7) + c.ContaDigito;
}

QString TVizeBancoAlfa::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    // A species without an entry comes back as a null pointer, which has to be tested before the
    // conversion; it is then sent as "99".
    const char* codigo = TextosDados::TextoDoCodigo(u"alfa", u"Especies", ATitulo->EspecieDoc.trimmed());
    return codigo ? QString::fromUtf8(codigo) : u"99"_s;
}

// Appends the detail record and, when the title has enough message lines, a message record right
// after it. A title therefore takes one or two lines, and numbering must go by the list size, not
// by the count of titles.
void TVizeBancoAlfa::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(&t, nosso, digito);
    // The field takes one character: a blank digit becomes "0" and a longer one keeps its first
    // character.
    const QString digitoConta = c.ContaDigito.trimmed().isEmpty() ? u"0"_s : c.ContaDigito.trimmed().left(1);

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheAlfa"), Fontes(&t));
    // The sequence is the position the record is about to take: with only the header in the list,
    // size is 1 and this record gets 2.
    registro.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"conta.dv", digitoConta)
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.por_dia", t.ValorDescontoAntDia)
        .Campo(u"emissao_boleto", IdentificacaoEmissaoBoleto(&t))
        .Campo(u"cedente.operacao", c.Operacao)
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie", DefineEspecieDoc(&t))
        .Campo(u"instrucoes", MontarInstrucoesProtesto400(&t))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(&t))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    // Must come after the append, since the size is now the detail's own sequence number. The
    // message record adds one to it, so a detail numbered 2 is followed by 3.
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
}

QString TVizeBancoAlfa::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& linhas = ATitulo->Mensagem;
    // The first line has no place in this record, so a title with no second line gets no record
    // and the caller appends nothing.
    if (linhas.size() < 2) return {};
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    TRegistroCNAB registro(RegistroDaPasta(u"MensagemAlfa"), Fontes(ATitulo));
    // Lines at index 1 to 4 fill mensagem.2 to mensagem.5. value() returns an empty string past
    // the end of the list, so short messages leave the remaining fields empty.
    for (int i = 1; i <= 4; ++i)
        registro.Campo(u"mensagem."_s + QString::number(i + 1), TextoSemAcento(linhas.value(i)));
    registro.Campo(u"titulo.carteira", StrToInt64Def(ATitulo->Carteira().trimmed(), 0))
        .Campo(u"conta.dv", StrToInt64Def(OnlyNumber(Cedente().ContaDigito), 0))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"registro.sequencia", nRegistro + 1);
    return registro.Texto();
}

// The engine reads the agency at 4 digits; the width is back at 5 after every read, also
// one that fails.
void TVizeBancoAlfa::LerRetorno400(QStringList& ARetorno) {
    // Has to be created before the width is changed, so that it holds the old layout. Its
    // destructor then puts that back on leaving the method, by return or by exception.
    TGuardaLayout guarda(*this);
    fpTamanhoAgencia = 4;
    TVizeBancoClass::LerRetorno400(ARetorno);
}

} // namespace qelt::collection
