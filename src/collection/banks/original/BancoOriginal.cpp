// Banco Original: identity, nosso número (modulo 10), bar code, code tables, CNAB 400
// records and return.
#include "collection/banks/original/BancoOriginal.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoOriginal, cobBancoOriginal);

namespace {

// A species that the table doesn't list is sent as "99", so the field is filled even for a species
// the user made up.
QString EspecieOriginal(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"original", u"kEspeciesOriginal", especie);
    return codigo ? QString::fromLatin1(codigo) : u"99"_s;
}

} // namespace

TVizeBancoOriginal::TVizeBancoOriginal(TVizeBanco* AOwner)
    : TVizeBancoPlataformaABC(AOwner, u"original", u"Outros") {}

// Joins agency (4), carteira (3), operation (7), nosso número (10) and its digit (1) into 25
// positions. Nothing is padded, so the values must arrive at full width; a missing character
// raises an exception instead of moving the later parts to the left.
QString TVizeBancoOriginal::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    // Text that isn't a number converts to 0 as well, so it is refused along with an empty or zero
    // number.
    if (StrToInt64Def(ATitulo->NossoNumero(), 0) == 0)
        throw qelt::Exception(u"Banco "_s + fpNome + u":: Nosso Número não Informado"_s);
    const TVizeCedente& c = Cedente();
    const QString campoLivre = c.Agencia() + ATitulo->Carteira() + c.Operacao + ATitulo->NossoNumero() +
                               CalcularDigitoVerificador(ATitulo);
    // The first size catches a wrong total length; the second catches a letter or a sign inside a
    // text of the right length, since OnlyNumber would shorten it.
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25)
        throw qelt::Exception(u"Banco "_s + fpNome +
                              u":: agência (4), carteira (3), operação (7) e nosso número (10) numéricos são "
                              u"necessários para o código de barras"_s);
    return campoLivre;
}

// The widths are 3 + 4 + 1 + 7. Header and detail both call this, which keeps the beneficiary code
// the same in the two records.
QString TVizeBancoOriginal::MontarCodigoBeneficiario() {
    const TVizeCedente& c = Cedente();
    return u"090"_s + CampoN(c.Agencia(), 4) + CampoN(c.AgenciaDigito, 1) + CampoN(c.Operacao, 7);
}

// Works in two steps: the occurrence type selects a motive table, then the motive is looked up in
// it. A type without a table gives an empty text.
QString TVizeBancoOriginal::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    const QString tabela = TextosDados::CodigoDoTipo(u"original", u"kMotivosOriginal", TipoOcorrencia, {});
    if (tabela.isEmpty()) return {};
    bool numero = false;
    // Going through a number makes "3" and "03" the same key, "03".
    const int valor = CodMotivo.trimmed().toInt(&numero);
    // A write-off's motive that is no number is looked up as "00".
    const QString chave =
        numero ? CampoZ(valor, 2) : (TipoOcorrencia == toRetornoBaixaRejeitada ? u"00"_s : CodMotivo);
    const QString texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"original", tabela, chave));
    // A motive without a text still shows its code: 7 gives "07 - Outros motivos". For a motive
    // that isn't a number, the code as received is shown and not the "00" used for the lookup.
    return texto.isEmpty() ? PadLeft(numero ? chave : CodMotivo, 2, u'0') + u" - Outros motivos"_s : texto;
}

void TVizeBancoOriginal::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderOriginal"), Fontes());
    registro.Campo(u"cedente.codigo", MontarCodigoBeneficiario());
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Appends the detail of one title and, when it has message lines, the message record right behind
// it.
void TVizeBancoOriginal::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        // The percentage is sent with two implied decimals: 2.5 becomes 250.
        multa = RoundHalfEven(t.PercentualMulta * 100);
    } else if (t.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundHalfEven(t.ValorDocumento() * t.PercentualMulta);
    }
    int diasProtesto = t.DiasDeProtesto();
    // The number of days takes precedence. The protest date is used when that number is 0: due on
    // the 10th with protest on the 15th gives 5 days.
    if (diasProtesto == 0 && t.DataProtesto().isValid())
        diasProtesto = int(t.Vencimento().daysTo(t.DataProtesto()));
    // A slip the bank reissues counts as issued by the bank.
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheOriginal"), Fontes(ATitulo));
    // The fine indicator follows the rounded amount and not the percentage, so a fine that rounds
    // to 0 is marked "00". Protest code and days depend on the same test: a result of zero or
    // less, such as a protest date before the due date, sends "10" with "00" days.
    registro.Campo(u"cedente.codigo", MontarCodigoBeneficiario())
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(ATitulo))
        .Campo(u"multa.codigo", codigoMulta)
        .Campo(u"multa.valor", multa)
        .Campo(u"multa.indicador", multa > 0 ? u"01"_s : u"00"_s)
        .Campo(u"emissao.responsavel", bancoEmite ? u"1"_s : u"D"_s)
        .Campo(u"titulo.seu_numero_curto", t.SeuNumero)
        .Campo(u"titulo.especie", EspecieOriginal(t.EspecieDoc))
        .Campo(u"protesto.codigo", diasProtesto > 0 ? u"00"_s : u"10"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", t.DataDesconto)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco", TextoSemAcento(s.Logradouro) + u' ' + s.Numero + u' ' + s.Complemento)
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"sacado.uf", TextoSemAcento(s.UF))
        .Campo(u"protesto.dias", diasProtesto > 0 ? QString::number(diasProtesto).left(2) : u"00"_s)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
    // Must come after the append above, since the message record takes its sequence number from
    // the size of the list.
    MontarRegistroMensagem400(ATitulo, aRemessa);
}

void TVizeBancoOriginal::MontarRegistroMensagem400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    const QStringList& linhas = ATitulo->Informativo;
    if (linhas.isEmpty()) return;
    TRegistroCNAB registro(RegistroDaPasta(u"MensagemOriginal"));
    // All five fields are set whatever the number of lines: value(i) gives an empty text past the
    // end of the list. Lines after the fifth are not sent.
    for (int i = 0; i < 5; ++i)
        registro.Campo(QStringLiteral("mensagem.%1").arg(i + 1), TextoSemAcento(linhas.value(i)));
    registro.Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));
}

// LerCabecalhoRetorno400 indexes the second line without a check of its own and relies on this one
// having run before it.
void TVizeBancoOriginal::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // Without a second line there is neither a detail nor a trailer to read.
    if (ARetorno.size() < 2)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno completo do "_s +
                              fpNome + u": falta o registro após o cabeçalho"_s);
    TVizeBancoClass::ConferirBancoRetorno400(ARetorno);
}

void TVizeBancoOriginal::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeCedente& c = Cedente();
    const QString& linha2 = ARetorno[1];
    auto ler = [&](QStringView chave) { return Ler(linha2, u"Retorno400", chave).trimmed().toString(); };
    VIZeBoleto().DataArquivo = DataDDMMYY(Ler(ARetorno[0], u"RetornoHeader400", u"arquivo.data"));
    c.Nome = Ler(ARetorno[0], u"RetornoHeader400", u"cedente.nome").trimmed().toString();
    // Just the type 1 means a person; any other value, an unreadable one included, is taken as a
    // company.
    const bool fisica = StrToIntDef(ler(u"cedente.tipo_inscricao"), 0) == 1;
    c.SetTipoInscricao(fisica ? pFisica : pJuridica); // first, so that the document is checked as what it is
    c.SetCNPJCPF(ler(u"cedente.documento"));
    c.Operacao = ler(u"cedente.operacao");
}

} // namespace qelt::collection
