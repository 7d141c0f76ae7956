# The names under which the program is known to the desktop, shared by the
# install rules and their tests.

# The AppStream component id; the desktop entry is installed as <id>.desktop.
set(APPROX_APP_ID "org.approxmethods.ApproxMethods")
# The executable and the icon share this name.
set(APPROX_APP_NAME "approx-methods")
# The sizes of the PNG icons under packaging/icons.
set(APPROX_ICON_SIZES 16 24 32 48 64 128 256)
# The sizes the executable carries for its windows' title bars and the task
# bar; each is decoded at start, and the larger ones come from the installed theme.
set(APPROX_WINDOW_ICON_SIZES 16 24 32 48 64)
