// An engine writing a layout's whole digits: nothing here is refused.
QString Campo(double v) {
    return QString::number(qRound64(v * 100)).rightJustified(13, u'0'); // allowed: a file format
}
