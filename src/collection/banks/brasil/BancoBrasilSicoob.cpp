// Sicoob through Banco do Brasil: numbering, bar code, CNAB 240 records and return.
#include "collection/banks/brasil/BancoBrasilSicoob.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBrasilSICOOB, cobBancoDoBrasilSICOOB);

TVizeBancoBrasilSICOOB::TVizeBancoBrasilSICOOB(TVizeBanco* AOwner)
    : TVizeBancoClass(AOwner, u"brasil", u"IdentidadeSicoob") {
    // Done in the body because the base constructor has to run first; it leaves this position
    // empty whatever the base had set.
    fpLeitura240.valorOutrasDespesas = {};
}

QString TVizeBancoBrasilSICOOB::MontarNossoNumeroComConvenio(TVizeTitulo* ATitulo) {
    // The nosso número is joined as it stands, without padding, so it must already have 7 digits
    // to make the 17 that segment P reserves.
    return PadLeft(Cedente().Convenio, 10, u'0') + ATitulo->NossoNumero();
}

// Modulo 11 with weights 9 down to 2, repeated from the right. Convênio "1" and number "0000012"
// give 2x9 + 1x8 + 1x2 = 28, and 28 mod 11 leaves the digit 6.
QString TVizeBancoBrasilSICOOB::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString texto = MontarNossoNumeroComConvenio(ATitulo);
    int soma = 0;
    int peso = 9;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        // digitValue is -1 for a character that is no digit; the floor makes it add nothing,
        // though it still uses up a weight.
        soma += qMax(0, texto[i].digitValue()) * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    // A remainder of 10 would take two characters, so it is written as 0.
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TVizeBancoBrasilSICOOB::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // The account passes through a number: "1234" prints as "00001234", and text that is no number
    // prints as zeros.
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + CampoZ(StrToInt64Def(c.Conta(), 0), 8) + u'-' +
           c.ContaDigito;
}

// The convênio takes 10 digits, as in the printed nosso número, so that every bar code has 44.
QString TVizeBancoBrasilSICOOB::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    // Six zeros, ten of convênio, seven of nosso número and two of carteira make the 25 digits of
    // the free field.
    return u"000000"_s + PadLeft(Cedente().Convenio, 10, u'0') + PadLeft(ATitulo->NossoNumero(), 7, u'0') +
           PadRight(ATitulo->Carteira(), 2, u'0');
}

QString TVizeBancoBrasilSICOOB::GerarRegistroHeader240(int NumeroRemessa) {
    // The header must be generated before the titles, since the segment numbering starts again
    // here.
    fSequencia = 0;
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"SicoobHeader240"), Fontes(nullptr, NumeroRemessa));
    registro.Campo(u"conta_e_dv", OnlyNumber(c.Conta()) + c.ContaDigito);
    return registro.Texto();
}

QString TVizeBancoBrasilSICOOB::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString comando =
        TextosDados::CodigoDoTipo(u"brasil", u"kComandos", t.OcorrenciaOriginal.Tipo, u"01");
    // The title's species is replaced by its code. Text the table does not know stays, and the
    // length test below decides whether it can be written.
    if (const char* especie = TextosDados::TextoDoCodigo(u"brasil", u"kEspecies", t.EspecieDoc))
        t.EspecieDoc = QString::fromUtf8(especie);

    // The fine before the interest: one charge only.
    const bool multa = t.PercentualMulta > 0, juros = t.ValorMoraJuros > 0;
    // The layout has room for one charge: a title with a 2% fine and interest of 1.50 goes with
    // code 3 and the value 2, and the interest is left out.
    const QString codigoEncargo = multa ? u"3"_s : juros ? u"2"_s : u"1"_s;
    const double encargo = multa ? t.PercentualMulta : juros ? t.ValorMoraJuros : 0;
    // Calendar days from the due date. No protest date, or one on or before the due date, gives
    // "00", which also turns the protest code to 0.
    const qint64 diasProtesto =
        t.DataProtesto().isValid() ? qMax<qint64>(0, t.Vencimento().daysTo(t.DataProtesto())) : 0;
    const QString dias = CampoZ(diasProtesto, 2);

    TRegistroCNAB p(RegistroDaPasta(u"SicoobSegmentoP"), Fontes(&t));
    // P and Q each take a number, so the first title uses 1 and 2 and the second 3 and 4.
    p.Campo(u"lote.sequencia", ++fSequencia)
        .Campo(u"movimento", comando)
        .Campo(u"titulo.nosso_numero", MontarNossoNumeroComConvenio(ATitulo))
        // A species without a code of two characters would shift the record: "99" (others).
        .Campo(u"titulo.especie", t.EspecieDoc.size() == 2 ? t.EspecieDoc : u"99"_s)
        .Data(u"titulo.processamento", t.DataProcessamento.date())
        .Campo(u"encargo.codigo", codigoEncargo)
        .Valor(u"encargo.valor", encargo)
        .Campo(u"desconto.data", t.ValorDesconto > 0 ? DataCNAB(t.DataDesconto) : u"00000000"_s)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"protesto.codigo", dias == u"00" ? u"0"_s : u"1"_s)
        .Campo(u"protesto.dias", dias);

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    QString endereco = s.Logradouro + u", "_s + s.Numero;
    // The complement brings its own separator, so a title without one does not end in a loose
    // comma.
    if (!s.Complemento.isEmpty()) endereco += u", "_s + s.Complemento;
    TRegistroCNAB q(RegistroDaPasta(u"SicoobSegmentoQ"), Fontes(&t));
    q.Campo(u"lote.sequencia", ++fSequencia)
        .Campo(u"movimento", comando)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"sacado.endereco", endereco)
        .Campo(u"avalista.tipo_inscricao", Comum::CodigoPessoa(a.Pessoa, u"09"));
    return Linhas({p.Texto(), q.Texto()});
}

QString TVizeBancoBrasilSICOOB::GerarRegistroTrailler240(QStringList& ARemessa) {
    double total = 0;
    for (const auto& titulo : VIZeBoleto().ListadeBoletos())
        total += titulo->ValorDocumento();
    TRegistroCNAB registro(RegistroDaPasta(u"SicoobTrailer240"));
    // The count is doubled because a title's text holds two records, P and Q; adding a segment
    // there means changing the factor here. The total sums the whole title list, not the lines of
    // ARemessa.
    registro.Campo(u"lote.registros", 2 * ARemessa.size()).Valor(u"titulos.valor", total);
    fSequencia = 0;
    return registro.Texto();
}

// The correspondent's positions are its own records read, not Banco do Brasil's.

// The header of a return of the correspondent: its date and name positions, the
// beneficiary's document in the line after it, the beneficiary always taken.
void TVizeBancoBrasilSICOOB::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& cedente = Cedente();
    // A one-line file gives an empty second line here, but the name below is read from the first
    // line by index, so the list must not be empty.
    const QString primeira = ARetorno.value(1);
    const QString documento = OnlyNumber(Ler(primeira, u"SicoobRetornoT", u"cedente.documento").toString());
    // The document is checked before the first write to the beneficiary.
    ValidarDadosRetorno(QString(), QString(), documento);
    cedente.Nome = Ler(ARetorno[0], u"SicoobRetornoHeader240", u"cedente.nome").trimmed().toString();
    // Only type 1 makes a natural person; an unreadable type counts as a company.
    cedente.SetTipoInscricao(StrToIntDef(Ler(primeira, u"SicoobRetornoT", u"cedente.tipo_inscricao"), 0) == 1
                                 ? pFisica
                                 : pJuridica);
    if (!documento.isEmpty()) cedente.SetCNPJCPF(documento); // a file without one keeps the beneficiary's
}

QString TVizeBancoBrasilSICOOB::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa400 ? u"CNAB 400 não implementado."_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

QList<const TDescricaoRegistro*> TVizeBancoBrasilSICOOB::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"brasil", u"TodasSicoob");
}

TVizeTipoOcorrencia TVizeBancoBrasilSICOOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    // A code missing from the table is taken as a registration.
    return TextosDados::TipoDoCodigo(u"brasil", u"BrasilSICOOB.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

} // namespace qelt::collection
