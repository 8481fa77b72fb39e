// Banco Inter: identity, nosso número (modulo 10), bar code, printed fields, file name
// and the CNAB 400 records and return.
#include "collection/banks/inter/BancoInter.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

#include <QDir>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoInter, cobBancoInter);

// Hands the base class u"inter" as its second argument; nothing else is set up here, so the nosso
// número size is first fixed by CalcularTamMaximoNossoNumero.
TVizeBancoInter::TVizeBancoInter(TVizeBanco* AOwner) : TVizeBancoInterBS2(AOwner, u"inter") {}

// Depends on the carteira alone, blanks around it ignored, and keeps the result in
// fpTamanhoMaximoNossoNum besides returning it. Other methods read that field, so it holds the
// size for the last title asked about.
int TVizeBancoInter::CalcularTamMaximoNossoNumero(const QString& Carteira, const QString&, const QString&) {
    fpTamanhoMaximoNossoNum = Carteira.trimmed() == u"112" ? 11 : 10;
    return fpTamanhoMaximoNossoNum;
}

// The digit covers agency, carteira and nosso número joined as one string. With agency 0001,
// carteira 110 and number 123, the modulo 10 runs over 00011100000000123.
QString TVizeBancoInter::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString nosso = ATitulo->NossoNumero(); // sets the size of this title's carteira
    return Comum::DigitoModulo10(fpModulo, Cedente().Agencia() + ATitulo->Carteira() +
                                               CampoN(nosso, fpTamanhoMaximoNossoNum));
}

// Carteira 112 has eleven digits and prints the last one after the dash, so 01234567891 becomes
// 0123456789-1 with nothing calculated. For the others left(10) takes the whole number and
// CalcularDigitoVerificador supplies the digit.
QString TVizeBancoInter::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const QString guardado = ATitulo->NossoNumero(); // sets the size of this title's carteira
    const QString nosso = CampoN(guardado, fpTamanhoMaximoNossoNum);
    const bool carteira112 = ATitulo->Carteira().trimmed() == u"112";
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + ATitulo->Carteira() + u'/' + nosso.left(10) + u'-' +
           (carteira112 ? nosso.mid(10, 1) : CalcularDigitoVerificador(ATitulo));
}

// Prints the account without ContaDigito, whereas the remittance detail joins the two.
QString TVizeBancoInter::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.Conta();
}

QString TVizeBancoInter::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    // An empty or non-numeric number also converts to 0 and is refused. So is a carteira 112 title
    // that has just gone through GerarRegistroTransacao400, which zeroes its number, until the
    // bank's number is stored in it.
    if (StrToInt64Def(ATitulo->NossoNumero(), 0) == 0)
        throw qelt::Exception(u"Banco "_s + fpNome + u" Nosso Número não Informado"_s);
    // Only carteira 112 carries an 11-digit nosso número; any other would give a short code.
    if (ATitulo->Carteira().trimmed() != u"112")
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u": código de barras disponível apenas para a carteira 112 "_s +
                              u"(carteira informada: "_s + ATitulo->Carteira() + u")"_s);
    const QString nosso = ATitulo->NossoNumero(); // sets the size of this title's carteira
    // Four digits of agency, three of carteira, seven of beneficiary code and eleven of nosso
    // número make the 25 positions.
    const QString campoLivre = Cedente().Agencia() + ATitulo->Carteira() +
                               CampoN(Cedente().CodigoCedente, 7) + CampoN(nosso, fpTamanhoMaximoNossoNum);
    // The two sizes catch different input: a three-digit agency gives 24 characters and fails the
    // first, while an agency such as 00A1 keeps the length at 25 but leaves 24 digits and fails
    // the second.
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25)
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u": agência de 4 dígitos e código do beneficiário numérico são necessários "_s +
                              u"para o código de barras"_s);
    return campoLivre;
}

// Replaces whatever NomeArqRemessa held: file number 12 gives CI400_001_0000012.rem. The folder
// goes into the returned path only, and with an empty DirArqRemessa the bare name is returned.
QString TVizeBancoInter::CalcularNomeArquivoRemessa() {
    TVizeBoleto& boleto = VIZeBoleto();
    boleto.NomeArqRemessa = u"CI400_001_"_s + CampoZ(boleto.NumeroArquivo, 7) + u".rem"_s;
    return boleto.DirArqRemessa.isEmpty() ? boleto.NomeArqRemessa
                                          : QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
}

// Refused also when the bank's layout is called directly, not only through the declared variants.
QString TVizeBancoInterBS2::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

// Throws before touching the list, so the lines passed in stay as they were.
void TVizeBancoInterBS2::LerRetorno240(QStringList&) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

namespace {

// Texts joined by one blank, accents removed, runs of blanks reduced to one.
QString JuntarEndereco(std::initializer_list<QString> partes) {
    // An empty part leaves two blanks after the join, which simplified() reduces: Rua A, 10, an
    // empty complement and Centro give "Rua A 10 Centro".
    return TextoSemAcento(QStringList(partes).join(u' ')).simplified();
}

// The bank's discount codes, by the order of TVizeTipoDesconto.
QString DescontoInter(TVizeTipoDesconto tipo) {
    // The position in this string is the enum's ordinal, so ordinal 2 gives 4 and ordinal 3 gives
    // 2. Reordering TVizeTipoDesconto would change the codes sent without any compile error.
    constexpr QStringView kCodigos = u"01423560";
    return tipo >= 0 && tipo < kCodigos.size() ? kCodigos.mid(tipo, 1).toString() : u"0"_s;
}

} // namespace

// Appends the detail and, when the payer has an e-mail or the guarantor a document, a second
// record right after it. It also changes the title: carteira 112 loses its number.
void TVizeBancoInter::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();

    const bool mora = t.ValorMoraJuros > 0, moraDiaria = mora && t.CodigoMoraJuros == cjValorDia;
    // One integer serves both readings of the interest: 1.25 becomes 125, which is centavos for a
    // daily amount and hundredths of a percent otherwise. The field that does not apply gets 0.
    const qint64 centavosMora = mora ? RoundHalfEven(t.ValorMoraJuros * 100) : 0;
    int diasLimite = 0;
    if (t.DataLimitePagto.isValid() && t.Vencimento().isValid() && t.DataLimitePagto >= t.Vencimento()) {
        const qint64 dias = t.Vencimento().daysTo(t.DataLimitePagto);
        // Exactly 30 or 60 days are written; a limit 45 days after the due date leaves 0.
        if (dias == 30 || dias == 60) diasLimite = int(dias);
    }
    // Carteira 112's number is the bank's to give: the title's is written as zero.
    const bool doBanco = t.Carteira().trimmed() == u"112";
    // Must come before the detail is filled, because the nosso número field is read back from the
    // title.
    if (doBanco) t.SetNossoNumero(u"0"_s);
    // Ten digits of number plus this digit fill the eleven positions; for carteira 112 the field
    // is all zeros.
    const QString digito = doBanco ? u"0"_s : CalcularDigitoVerificador(ATitulo);

    const bool multa = t.PercentualMulta > 0;
    const qint64 multaCentavos = RoundHalfEven(t.PercentualMulta * 100);
    const TVizeSacado& s = t.Sacado;
    // The sequence is the list size plus one, so a record has to be appended before the next one
    // is numbered. With just the header in the list, the first detail is 2.
    TRegistroCNAB registro(RegistroDaPasta(u"DetalheInter"), Fontes(ATitulo));
    registro.Campo(u"titulo.carteira", t.Carteira().trimmed())
        .Campo(u"conta", c.Conta() + c.ContaDigito)
        .Campo(u"multa.codigo", !multa ? u"0"_s : (t.MultaValorFixo ? u"1"_s : u"2"_s))
        .Campo(u"multa.valor", t.MultaValorFixo ? multaCentavos : 0)
        .Campo(u"multa.percentual", t.MultaValorFixo ? 0 : multaCentavos)
        .Campo(u"multa.data",
               multa && t.DataMulta.isValid() ? FormatarData(t.DataMulta, u"ddmmyy"_s) : QString())
        .Campo(u"titulo.nosso_numero", CampoN(t.NossoNumero() + digito, 11))
        .Campo(u"pagamento.dias_limite", diasLimite)
        .Campo(u"titulo.especie", t.EspecieDoc == u"DM" ? u"01"_s : t.EspecieDoc)
        .Campo(u"juros.codigo", !mora ? u"0"_s : (moraDiaria ? u"1"_s : u"2"_s))
        .Campo(u"juros.valor", moraDiaria ? centavosMora : 0)
        .Campo(u"juros.percentual", moraDiaria ? 0 : centavosMora)
        .Campo(u"juros.data", mora ? DataMoraJurosFormatada(ATitulo, u"ddmmyy"_s) : QString())
        .Campo(u"desconto.codigo", DescontoInter(t.TipoDesconto))
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"desconto.data", t.ValorDesconto > 0 ? FormatarData(t.DataDesconto, u"ddmmyy"_s) : QString())
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco",
               JuntarEndereco({s.Logradouro, s.Numero, s.Complemento, s.Bairro, s.Cidade, s.UF}))
        .Campo(u"mensagem", t.Mensagem.join(u' ').left(70))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    // Either one is enough. A guarantor with a name but no document, on a payer without e-mail,
    // produces no second record.
    if (!s.Email.isEmpty() || !a.CNPJCPF.isEmpty()) {
        TRegistroCNAB tipo3(RegistroDaPasta(u"EmailAvalistaInter"), Fontes(ATitulo));
        tipo3.Campo(u"avalista.tipo_inscricao", a.Pessoa == pFisica ? u"01"_s : u"02"_s)
            .Campo(u"avalista.nome", TextoSemAcento(a.NomeAvalista))
            .Campo(u"avalista.endereco", JuntarEndereco({a.Logradouro, a.Numero, a.Complemento}))
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(MaiusculasAZ(tipo3.Texto()));
    }
}

// The return checks no beneficiary data: only the file date and the header's name.
void TVizeBancoInter::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    // The list must hold at least the header line, as its first element is taken directly.
    const QString& header = ARetorno[0];
    VIZeBoleto().DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    // Kept in the member because the details take the name from it; toString() makes a copy that
    // outlives the header line.
    fNomeCedenteRetorno = Ler(header, u"RetornoHeader400", u"cedente.nome").trimmed().toString();
}

QStringView TVizeBancoInter::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    // The field has eleven positions. Ten leave out the check digit; for carteira 112 the eleventh
    // belongs to the number.
    const bool onze = VIZeBoleto().LerNossoNumeroCompleto || ATitulo->Carteira().trimmed() == u"112";
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero").left(onze ? 11 : 10);
}

void TVizeBancoInter::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave).toString(); };
    // Overwrites the beneficiary's own data, and only on request. The name is the one
    // LerCabecalhoRetorno400 stored, so the header has to be read first.
    if (VIZeBoleto().LeCedenteRetorno) {
        TVizeCedente& c = Cedente();
        c.Nome = fNomeCedenteRetorno;
        c.SetAgencia(ler(u"agencia"));
        c.SetConta(ler(u"conta"));
    }
    // Relies on the occurrence having been set on the title before this call.
    if (t.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado)
        t.DescricaoMotivoRejeicaoComando.append(ler(u"motivos"));
    t.EspecieDoc = u"DM"_s;
    t.Sacado.NomeSacado = ler(u"sacado.nome");
    t.Sacado.CNPJCPF = ler(u"sacado.documento").trimmed();
}

} // namespace qelt::collection
