// Banco Inter CNAB 400: header, detail, e-mail and guarantor record (type 3), trailer, and
// the return read on the engine's reader.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/inter/BancoInter.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts joined by one blank, accents removed, runs of blanks reduced to one.
QString JuntarEndereco(std::initializer_list<QString> partes) {
    // Blanks at both ends go as well, so a first or last part that is empty leaves no trace.
    return TextoSemAcento(QStringList(partes).join(u' ')).simplified();
}

// The bank's discount codes, by the order of TVizeTipoDesconto.
QString DescontoInter(TVizeTipoDesconto tipo) {
    // The string has eight entries, for ordinals 0 to 7. A negative or larger value falls back to
    // "0" instead of reading outside it.
    constexpr QStringView kCodigos = u"01423560";
    return tipo >= 0 && tipo < kCodigos.size() ? kCodigos.mid(tipo, 1).toString() : u"0"_s;
}

} // namespace

// Has to run before any detail: the details number themselves by the list size, and the trailer
// subtracts this one record from its count.
void TVizeBancoInter::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderInter"), Fontes());
    registro.Data(u"arquivo.data", AgoraBoleto().date()).Campo(u"remessa.numero", NumeroRemessa);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Works out the values that need a decision first, then fills the detail in one chain and appends
// it, followed by the optional e-mail and guarantor record. The title is modified for carteira
// 112.
void TVizeBancoInter::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();

    // These defaults are what a title without interest writes: code and value "0" and an empty
    // date.
    QString codigoMora = u"0"_s, valorMora = u"0"_s, dataMora;
    if (t.ValorMoraJuros > 0) {
        // Any interest code other than cjValorDia is treated as a rate and gets "2".
        codigoMora = t.CodigoMoraJuros == cjValorDia ? u"1"_s : u"2"_s;
        valorMora = QString::number(RoundHalfEven(t.ValorMoraJuros * 100));
        dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyy"_s);
    }
    // A discount date left on a title whose discount is zero is not sent.
    const QString dataDesconto = t.ValorDesconto > 0 ? FormatarData(t.DataDesconto, u"ddmmyy"_s) : QString();
    // A payer that is neither a person nor a company gets "99", unlike the guarantor below, where
    // whatever is not a person is "02".
    const QString inscricaoSacado = t.Sacado.Pessoa == pFisica     ? u"01"_s
                                    : t.Sacado.Pessoa == pJuridica ? u"02"_s
                                                                   : u"99"_s;
    const QString especie = t.EspecieDoc == u"DM" ? u"01"_s : t.EspecieDoc;
    int diasLimite = 0;
    // Both dates have to be valid before they are compared, and a limit earlier than the due date
    // counts as no limit.
    if (t.DataLimitePagto.isValid() && t.Vencimento().isValid() && t.DataLimitePagto >= t.Vencimento()) {
        const qint64 dias = t.Vencimento().daysTo(t.DataLimitePagto);
        if (dias == 30 || dias == 60) diasLimite = int(dias);
    }
    // The lines are joined before the cut, so the 70 characters are shared by all of them and the
    // blanks between them count.
    const QString mensagem = t.Mensagem.join(u' ').left(70);

    QString digito;
    if (t.Carteira().trimmed() == u"112") {
        // Discards the number held by the title, not just the one in the record; nossoNumero below
        // is built from this zero.
        t.SetNossoNumero(u"0"_s);
        digito = u"0"_s;
    } else {
        digito = CalcularDigitoVerificador(ATitulo);
    }
    // With number 0000000123 and digit 4 the field is 00000001234.
    const QString nossoNumero = CampoN(t.NossoNumero() + digito, 11);

    const bool multa = t.PercentualMulta > 0;
    const qint64 multaCentavos = RoundHalfEven(t.PercentualMulta * 100);
    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB registro(RegistroDaPasta(u"DetalheInter"), Fontes(ATitulo));
    // The fine and the interest each have an amount field and a percentage field, and at most one
    // of the pair is filled. A fine of 2.00 is written as 200 in the percentage, or in the amount
    // when MultaValorFixo is set.
    registro.Campo(u"titulo.carteira", t.Carteira().trimmed())
        .Campo(u"conta", c.Conta() + c.ContaDigito)
        .Campo(u"multa.codigo", !multa ? u"0"_s : (t.MultaValorFixo ? u"1"_s : u"2"_s))
        .Campo(u"multa.valor", t.MultaValorFixo ? multaCentavos : 0)
        .Campo(u"multa.percentual", t.MultaValorFixo ? 0 : multaCentavos)
        .Campo(u"multa.data",
               multa && t.DataMulta.isValid() ? FormatarData(t.DataMulta, u"ddmmyy"_s) : QString())
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"pagamento.dias_limite", diasLimite)
        .Campo(u"titulo.especie", especie)
        .Campo(u"juros.codigo", codigoMora)
        .Campo(u"juros.valor", codigoMora == u"1" ? valorMora : u"0"_s)
        .Campo(u"juros.percentual", codigoMora == u"2" ? valorMora : u"0"_s)
        .Campo(u"juros.data", dataMora)
        .Campo(u"desconto.codigo", DescontoInter(t.TipoDesconto))
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"desconto.data", dataDesconto)
        .Campo(u"sacado.tipo_inscricao", inscricaoSacado)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco",
               JuntarEndereco({s.Logradouro, s.Numero, s.Complemento, s.Bairro, s.Cidade, s.UF}))
        .Campo(u"mensagem", mensagem)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    // The record follows its own detail at once and takes the next number: if the detail is 2 this
    // one is 3, and the next title starts at 4.
    if (!s.Email.isEmpty() || !a.CNPJCPF.isEmpty()) {
        TRegistroCNAB tipo3(RegistroDaPasta(u"EmailAvalistaInter"), Fontes(ATitulo));
        tipo3.Campo(u"avalista.tipo_inscricao", a.Pessoa == pFisica ? u"01"_s : u"02"_s)
            .Campo(u"avalista.nome", TextoSemAcento(a.NomeAvalista))
            .Campo(u"avalista.endereco", JuntarEndereco({a.Logradouro, a.Numero, a.Complemento}))
            .Campo(u"avalista.bairro", a.Bairro)
            .Campo(u"avalista.cep", OnlyNumber(a.CEP))
            .Campo(u"avalista.cidade", a.Cidade)
            .Campo(u"avalista.uf", a.UF)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(MaiusculasAZ(tipo3.Texto()));
    }
}

// Comes last, since both numbers are taken from the list as it stands. The detail count leaves out
// the header but includes the e-mail and guarantor records.
void TVizeBancoInter::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"TrailerInter"));
    // A header, two details and one type 3 record make a list of 4, which gives 3 details and
    // sequence 5.
    registro.Campo(u"remessa.detalhes", qint64(ARemessa.size() - 1))
        .Campo(u"registro.sequencia", qint64(ARemessa.size() + 1));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// The return checks no beneficiary data: only the file date and the header's name.
void TVizeBancoInter::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    // Needs a list with at least one line.
    const QString& header = ARetorno[0];
    VIZeBoleto().DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    // Held until the next header is read, since LerDetalheRetorno400 copies it to the beneficiary.
    fNomeCedenteRetorno = Ler(header, u"RetornoHeader400", u"cedente.nome").trimmed().toString();
}

// Returns a view, not a copy, so the result must not be kept longer than the line it was cut from.
QStringView TVizeBancoInter::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    const bool onze = VIZeBoleto().LerNossoNumeroCompleto || ATitulo->Carteira().trimmed() == u"112";
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero").left(onze ? 11 : 10);
}

// Copies the detail's fields into the title, overwriting the payer's name and document. The
// beneficiary is touched only when LeCedenteRetorno is set.
void TVizeBancoInter::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave).toString(); };
    if (VIZeBoleto().LeCedenteRetorno) {
        TVizeCedente& c = Cedente();
        c.Nome = fNomeCedenteRetorno;
        c.SetAgencia(ler(u"agencia"));
        c.SetConta(ler(u"conta"));
    }
    // The motive field is added as it stands in the line, and for refused registrations only.
    if (t.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado)
        t.DescricaoMotivoRejeicaoComando.append(ler(u"motivos"));
    // Set for every detail whatever the title held before; the species is not read from the line.
    t.EspecieDoc = u"DM"_s;
    t.Sacado.NomeSacado = ler(u"sacado.nome");
    t.Sacado.CNPJCPF = ler(u"sacado.documento").trimmed();
}

} // namespace qelt::collection
