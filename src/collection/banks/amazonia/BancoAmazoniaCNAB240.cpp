// Banco da Amazônia CNAB 240 remittance: file and lot headers, segments P, Q and R for
// every title, lot and file trailers.
#include "collection/TextosDados.h"
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString InscricaoAmazonia(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"1"_s : c.TipoInscricao() == pJuridica ? u"2"_s : QString();
}

// The bank has no code for pre-issued slips.
QString EmissaoAmazonia(TVizeResponEmissao e) {
    return e == tbCliEmite          ? u"22"_s
           : e == tbBancoEmite      ? u"11"_s
           : e == tbBancoReemite    ? u"41"_s
           : e == tbBancoNaoReemite ? u"52"_s
                                    : QString();
}

QString ZeroSeVazioAmazonia(const QString& texto) {
    return texto.isEmpty() ? u"0"_s : texto;
}

} // namespace

QString TVizeBancoAmazonia::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const auto cedente = [&](TRegistroCNAB& r) -> TRegistroCNAB& {
        return r.Campo(u"cedente.tipo_inscricao", InscricaoAmazonia(c))
            .Campo(u"cedente.convenio", OnlyNumber(c.Convenio))
            .Campo(u"agencia.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
            .Campo(u"conta.dv", ZeroSeVazioAmazonia(c.ContaDigito))
            .Campo(u"cedente.nome", TextoSemAcento(c.Nome))
            .Campo(u"remessa.numero", NumeroRemessa)
            .Data(u"arquivo.data", agora.date());
    };
    TRegistroCNAB arquivo(RegistroDaPasta(u"HeaderArquivoAmazonia"), Fontes());
    cedente(arquivo)
        .Campo(u"arquivo.hora", agora.time().toString(u"HHmmss"_s))
        .Campo(u"ambiente", VIZeBoleto().Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s);
    TRegistroCNAB lote(RegistroDaPasta(u"HeaderLoteAmazonia"), Fontes());
    cedente(lote);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoAmazonia::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString nossoArmazenado = OnlyNumber(t.NossoNumero());
    QString nossoNumero, digito;
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 || carteira == 17 ||
                                 carteira == 31 || carteira == 51;
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite && StrToInt64Def(nossoArmazenado, 0) == 0) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = NossoNumeroFormatado(ATitulo);
        const bool semDigito =
            CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero()) == 20 || c.Convenio.size() == 7;
        digito = semDigito ? QString() : CalcularDigitoVerificador(ATitulo);
    }
    while (nossoNumero.size() > 1 && nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);

    const QString movimento =
        TextosDados::CodigoDoTipo(u"amazonia", u"MovimentoAmazonia", t.OcorrenciaOriginal.Tipo, u"01");
    // Each segment numbered in the lot, with the title's movement.
    int sequencia = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo) * 3;
    const auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++sequencia).Campo(u"movimento", movimento);
        return r;
    };
    if (const char* especie = TextosDados::TextoDoCodigo(u"amazonia", u"Especies240", t.EspecieDoc))
        t.EspecieDoc = QString::fromUtf8(especie);

    const QDate vencimento = t.Vencimento();
    const bool moraComData = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();
    const bool descontoComData = t.ValorDesconto > 0 && t.DataDesconto.isValid();
    const bool baixaDepois = t.DataBaixa.isValid() && t.DataBaixa > vencimento;
    const bool protestoDepois = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    QString codigoBaixa = u"1"_s;
    if (movimento == u"31" && baixaDepois)
        codigoBaixa = u"3"_s;
    else if (protestoDepois && !baixaDepois)
        codigoBaixa = u"2"_s;
    const QString diasBaixa = baixaDepois ? CampoZ(vencimento.daysTo(t.DataBaixa), 3) : u"000"_s;
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    if (protestoDepois) {
        const qint64 dias = vencimento.daysTo(t.DataProtesto());
        codigoProtesto = dias > 5 ? u"1"_s : u"2"_s;
        diasProtesto = CampoZ(dias, 2);
    }
    TRegistroCNAB p = segmento(u"SegmentoPAmazonia");
    p.Campo(u"agencia.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
        .Campo(u"conta.dv", ZeroSeVazioAmazonia(c.ContaDigito))
        .Campo(u"titulo.nosso_numero", nossoNumero + digito)
        .Campo(u"titulo.carteira", QString::number(carteira).left(1))
        .Campo(u"titulo.tipo_documento", c.TipoDocumento == tdoTipo2 ? 2 : 1)
        .Campo(u"titulo.emissao_distribuicao", EmissaoAmazonia(c.ResponEmissao))
        .Campo(u"agencia_cobradora", c.Agencia())
        .Campo(u"agencia_cobradora.dv", ZeroSeVazioAmazonia(c.AgenciaDigito))
        .Campo(u"titulo.especie", t.EspecieDoc)
        .Campo(u"juros.codigo", t.ValorMoraJuros > 0 ? u"1"_s : u"3"_s)
        .Data(u"juros.data", moraComData ? t.DataMoraJuros : QDate())
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.codigo",
               t.ValorDesconto > 0 ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
        .Data(u"desconto.data", descontoComData ? t.DataDesconto : QDate())
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", codigoProtesto)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"baixa.codigo", codigoBaixa)
        .Campo(u"baixa.dias", diasBaixa);

    TRegistroCNAB q = segmento(u"SegmentoQAmazonia");
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pJuridica ? u"2"_s : u"1"_s)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco", TextoSemAcento(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento))
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"sacado.uf", TextoSemAcento(s.UF));

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r = segmento(u"SegmentoRAmazonia");
    r.Campo(u"multa.codigo", multa ? u"2"_s : u"0"_s)
        .Data(u"multa.data", multa ? t.DataMoraJuros : QDate())
        .Valor(u"multa.valor", multa ? t.PercentualMulta : 0.0);

    return Linhas({p.Texto(), q.Texto(), r.Texto()});
}

QString TVizeBancoAmazonia::GerarRegistroTrailler240(QStringList& ARemessa) {
    const int titulos = int(ARemessa.size()) - 1; // the headers' entry, then one per title
    TRegistroCNAB lote(RegistroDaPasta(u"TrailerLoteAmazonia"), Fontes());
    lote.Campo(u"lote.registros", qint64(3 * titulos + 2));
    TRegistroCNAB arquivo(RegistroDaPasta(u"TrailerArquivoAmazonia"), Fontes());
    arquivo.Campo(u"arquivo.registros", qint64(3 * titulos + 4))
        .Campo(u"arquivo.contas", fpTamanhoMaximoNossoNum == 20 ? u"000003"_s : CampoB(6));
    return Linhas({lote.Texto(), arquivo.Texto()});
}

} // namespace qelt::collection
