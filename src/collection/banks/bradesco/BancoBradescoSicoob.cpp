// Sicoob through Bradesco: numbering, bar code, CNAB 400 records and return.
#include "collection/banks/bradesco/BancoBradescoSicoob.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBradescoSICOOB, cobBradescoSICOOB);

namespace {

// Bradesco's motive texts, with the Sicoob correspondent's codes and wording.
const TTabelaMotivosTexto& MotivosSicoobBradesco() {
    // The lambda runs once, on the first call, and later calls return the same table. The order
    // matters: the full Bradesco table is loaded first, ManterDados works on it, and the Sicoob
    // rows are defined last, so the keep step never acts on them.
    static const TTabelaMotivosTexto tabela([] {
        TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
        t.ManterDados(u"bradesco", u"MotivosSicoobMantidos");
        t.DefinirDados(u"bradesco", u"MotivosSicoob");
        return t;
    }());
    return tabela;
}

} // namespace

// Hands over the function MotivosSicoobBradesco rather than its result, so this initializer does
// not itself build the table.
TVizeBancoBradescoSICOOB::TVizeBancoBradescoSICOOB(TVizeBanco* AOwner)
    : TVizeBancoCorrespondenteBradesco(AOwner, u"bradesco", u"IdentidadeSicoob", MotivosSicoobBradesco) {}

// The nosso número goes in as it stands, so it needs 6 digits for the base to fill the 11
// positions of the layout (2 + 3 + 6). A document dated in 2025, convênio "12" and number "000345"
// give "25012000345". Without a valid document date the year is "00". The year is part of the
// number, so changing the document date later changes both the number and its check digit.
QString TVizeBancoBradescoSICOOB::MontarBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString ano = ATitulo->DataDocumento.isValid() ? ATitulo->DataDocumento.toString(u"yy"_s) : u"00"_s;
    return ano + PadLeft(Cedente().Convenio, 3, u'0') + ATitulo->NossoNumero();
}

QString TVizeBancoBradescoSICOOB::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    // The prefix is a fixed 9, not the title's carteira. For base "25012000345" the weighted sum
    // of "925012000345" is 141, which leaves 9 modulo 11, so the digit is 11 - 9 = 2.
    return NumeracaoBradesco::DigitoNossoNumero(u'9' + MontarBaseNossoNumero(ATitulo));
}

// With a 6-digit number this is 12 characters, such as "250120003452": the 11 of the base and the
// check digit.
QString TVizeBancoBradescoSICOOB::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return MontarBaseNossoNumero(ATitulo) + CalcularDigitoVerificador(ATitulo);
}

// CampoLivre keeps only the first 11 characters of the number, so the check digit that
// MontarCampoNossoNumero appends does not reach the bar code: "250120003452" goes in as
// "25012000345".
QString TVizeBancoBradescoSICOOB::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::CampoLivre({Cedente().Agencia(),
                                          PadLeft(OnlyNumber(ATitulo->Carteira()), 2, u'0'),
                                          MontarCampoNossoNumero(ATitulo), Cedente().Conta()});
}

void TVizeBancoBradescoSICOOB::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"SicoobHeader400"),
                    Fontes(nullptr, NumeroRemessa));
    // The layout has a single field for the agency and its digit, so the two are joined before
    // they are set.
    r.Campo(u"agencia_e_dv", c.Agencia() + c.AgenciaDigito).Campo(u"banco", fpNumeroCorrespondente);
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

// Appends one detail record, and a message record right after it when the title has more than one
// message. Sequence numbers come from the size of aRemessa, so the list must already hold the
// header and exactly one entry per record.
void TVizeBancoBradescoSICOOB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // When the client does not issue the boleto and the title has no number yet, there is nothing
    // to compute a digit from and "0" is sent. In all other cases the digit is calculated.
    const QString digito = (c.ResponEmissao != tbCliEmite && t.NossoNumero().isEmpty())
                               ? u"0"_s
                               : CalcularDigitoVerificador(ATitulo);
    const QString comando =
        TextosDados::CodigoDoTipo(u"bradesco", u"ComandoSicoobBradesco", t.OcorrenciaOriginal.Tipo, u"01");
    // The four characters are two instructions of two digits. A protest date after the due date
    // comes first and wins over the other cases: due on the 10th and protest on the 15th gives
    // "0605". Command 31 then fills the field with "9999". Otherwise the title's own instructions
    // are zero-filled, so "7" and an empty one give "0700".
    QString instrucoes;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        instrucoes = u"06"_s + CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    else if (comando == u"31")
        instrucoes = u"9999"_s;
    else
        instrucoes = PadLeft(t.Instrucao1.trimmed(), 2, u'0') + PadLeft(t.Instrucao2.trimmed(), 2, u'0');
    const TVizeSacado& s = t.Sacado;
    const QDate desconto = t.DataDesconto;

    TRegistroCNAB d(DescricoesDados::Registro(u"bradesco", u"SicoobDetalhe400"), Fontes(ATitulo));
    // Seu número and número do documento stand in for each other when one is empty. Only the first
    // message fits in this record.
    d.Campo(u"agencia_e_dv", c.Agencia() + c.AgenciaDigito)
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"titulo.nosso_numero", MontarCampoNossoNumero(ATitulo))
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Valor(u"desconto.por_dia", t.ValorDescontoAntDia)
        .Campo(u"emissao_boleto", c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s)
        .Campo(u"movimento", comando)
        .Campo(u"titulo.numero_documento", t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
        .Campo(u"titulo.especie", OcorrenciasBradesco::Especie(u"bradesco", u"EspeciesSicoob",
                                                               t.EspecieDoc.trimmed(), t.EspecieDoc))
        .Campo(u"instrucoes", instrucoes)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa, u"00"))
        .Campo(u"sacado.endereco", QStringList{s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}.join(u' '))
        .Campo(u"mensagem", t.Mensagem.join(QString()).isEmpty() ? QString() : t.Mensagem.value(0))
        .Campo(u"avalista.tipo_inscricao", Comum::CodigoPessoa(s.SacadoAvalista.Pessoa, u"00"))
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    // Taken before the detail is appended, so the message record's number is antes + 2. With only
    // the header in the list, the detail gets 2 and the message record 3.
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    if (t.Mensagem.size() <= 1) return;
    TRegistroCNAB m(DescricoesDados::Registro(u"bradesco", u"SicoobMensagens400"));
    // Messages 2 to 5 of the title, at indexes 1 to 4. value() returns an empty string past the
    // end of the list, so shorter lists need no check; a sixth message is not written.
    for (int i = 1; i <= 4; ++i)
        m.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
    // A carteira that is not a number is sent as 0.
    m.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"registro.sequencia", antes + 2);
    aRemessa.append(MaiusculasAZ(m.Texto()));
}

// ARetorno must hold at least the header line. The second line may be absent: value(1) then yields
// an empty string. The cedente's document and inscription type come from that second line, while
// agency, account and name come from the header.
void TVizeBancoBradescoSICOOB::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString& h = ARetorno[0];
    auto cabecalho = [&](QStringView chave) { return Ler(h, u"SicoobRetornoHeader400", chave).toString(); };
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    const QString primeira = ARetorno.value(1);
    const QString documento = Ler(primeira, u"SicoobRetorno400", u"cedente.documento").toString();
    // Runs before any field of the cedente is changed below, so it still meets the values set
    // before the file was read.
    ValidarDadosRetorno(agencia, conta, documento.trimmed(), false);

    TVizeCedente& c = Cedente();
    // Only type 1 is a person; any other value, or one that cannot be read, counts as a company.
    // The type must be set before the document, because the next step reads it back to choose the
    // length: for a person "00012345678901" is reduced to its last 11 digits, "12345678901".
    c.SetTipoInscricao(StrToIntDef(Ler(primeira, u"SicoobRetorno400", u"cedente.tipo_inscricao"), 0) == 1
                           ? pFisica
                           : pJuridica);
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    c.SetCNPJCPF(c.TipoInscricao() == pFisica ? documento.right(11) : documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = cabecalho(u"agencia.dv");
    c.SetConta(conta);
    c.ContaDigito = cabecalho(u"conta.dv");
}

void TVizeBancoBradescoSICOOB::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                    const TLeitura400& leitura) {
    // An occurrence that is not a number is passed as 0. The motive of the instruction and the
    // group of motives sit at different positions of the line and are handed over separately.
    LerMotivos400(
        ALinha, *ATitulo, StrToIntDef(Ler(ALinha, leitura.ocorrencia), 0),
        [](QString& motivo) { return InteiroEstrito(motivo); },
        Posicao(u"SicoobRetorno400", u"motivo.instrucao"), Posicao(u"SicoobRetorno400", u"motivos"));
}

TVizeTipoOcorrencia TVizeBancoBradescoSICOOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"bradesco", u"BradescoSICOOB.CodOcorrenciaToTipoRemessa", CodOcorrencia,
                                     toRemessaRegistrar);
}

QList<const TDescricaoRegistro*> TVizeBancoBradescoSICOOB::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"bradesco", u"TodasSicoob");
}

} // namespace qelt::collection
